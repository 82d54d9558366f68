#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/desktop/bitmap.h"
#include "engine/platform.h"

namespace engine {

/// The regular and bold faces of an installed font family, or the nearest that the system has.
/// It needs no display, and opens each face on its first use, which throws if the system has no
/// font at all.
class SystemFont : public Font {
 public:
  explicit SystemFont(std::string family);
  ~SystemFont() override;

  float width(std::string_view line, float size, Weight weight) override;

  /// One line at an em of `size` pixels, with its capitals in the middle of the bitmap.
  Bitmap render(std::string_view line, float size, Color color, std::optional<Color> outline,
                Weight weight);

 private:
  class Face;
  static constexpr std::size_t weights = 2;

  Face& face(Weight weight);

  std::string family_;
  std::array<std::unique_ptr<Face>, weights> faces_;
  std::array<std::map<std::string, float, std::less<>>, weights> widthsInEms_;
};

}  // namespace engine
