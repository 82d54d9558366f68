#include "engine/desktop/sdl.h"

namespace engine::sdl {

Bitmap toBitmap(SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(&surface, nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
    fail("cannot convert a picture");
  }
  bitmap.premultiply();
  return bitmap;
}

Surface surfaceOver(Bitmap& bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(),
                                                     32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
  if (!surface) fail("cannot make a surface");
  return surface;
}

}  // namespace engine::sdl
