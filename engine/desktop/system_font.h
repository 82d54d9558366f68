#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/desktop/bitmap.h"
#include "engine/platform.h"

namespace engine {

/// The bold face of an installed font family, or the nearest that the system has. It needs no
/// display and is opened on first use, which throws if the system has no font at all.
class SystemFont : public Font {
 public:
  explicit SystemFont(std::string family);
  ~SystemFont() override;

  float width(std::string_view line, float size) override;

  /// One line at an em of `size` pixels, with its capitals in the middle of the bitmap.
  Bitmap render(std::string_view line, float size, Color color, std::optional<Color> outline);

 private:
  class Face;

  Face& face();

  std::string family_;
  std::unique_ptr<Face> face_;
  std::map<std::string, float, std::less<>> widthsInEms_;
};

}  // namespace engine
