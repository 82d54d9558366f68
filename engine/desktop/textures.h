#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "engine/desktop/cache.h"
#include "engine/desktop/canvas.h"
#include "engine/desktop/system_font.h"
#include "engine/draw_list.h"

namespace engine {

/// A canvas's textures, each made on first use and let go when it has long been unused.
class Textures {
 public:
  struct Entry {
    std::unique_ptr<Texture> texture;
    Size size;  ///< In texels.

    std::size_t bytes() const {
      return static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
    }
  };

  Textures(Canvas& canvas, std::filesystem::path assets, SystemFont& font);

  /// Every frame of a strip is a texture of its own, so none bleeds into the next. `drawn` is its
  /// size in pixels on the canvas: a picture that is drawn small is halved against shimmer.
  const Entry& picture(const Picture& picture, Size drawn);
  /// At an em of `size` pixels.
  const Entry& lettering(const DrawCommand::Lettering& lettering, Color color, float size);
  const Entry& disc(float diameter);
  const Entry& solid();

  void endFrame();

 private:
  /// File, left, top, width, height and the number of halvings.
  using PictureKey = std::tuple<std::string_view, float, float, float, float, int>;
  /// Text, size, colour and outline.
  using LetteringKey = std::tuple<std::string, float, int, int, Weight>;
  /// The diameter; 0 for the solid square.
  using ShapeKey = int;

  const Entry& wholeFile(std::string_view file, Size drawn);
  const Entry& frame(const Picture& picture, Size drawn);
  Entry upload(Bitmap bitmap, int halvings = 0);

  Canvas& canvas_;
  std::filesystem::path assets_;
  SystemFont& font_;
  std::map<std::string_view, Size> fileSizes_;
  Cache<std::string_view, Bitmap> sheets_;  ///< The files that frames were last cut from.
  Cache<std::variant<PictureKey, LetteringKey, ShapeKey>, Entry> textures_;
};

}  // namespace engine
