/*
 * Holds the parts of the SDL layer that need more than a line: ending a subsystem, and passing
 * pictures between SDL surfaces and bitmaps.
 */
#include "engine/desktop/sdl.h"

#include <SDL_image.h>

namespace engine::sdl {

Subsystem::~Subsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
  // Runs even if this subsystem never started; SDL as a whole quits once none is left.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Surface loadPicture(const std::filesystem::path& file) {
  Surface surface(IMG_Load(file.c_str()));
  if (!surface) fail("cannot load the picture " + file.string());
  return surface;
}

Bitmap toBitmap(SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  // Copies colour and alpha as they are; blending would multiply by alpha before `premultiply`
  // does.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(&surface, nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
    fail("cannot convert a picture");
  }
  bitmap.premultiply();
  return bitmap;
}

Surface surfaceOver(Bitmap& bitmap) {
  // The surface only borrows the pixels, so the bitmap must outlive it.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(),
                                                     32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
  if (!surface) fail("cannot make a surface");
  return surface;
}

}  // namespace engine::sdl
