#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/desktop/bitmap.h"

/// What the back end's sources share in dealing with SDL. No public header includes this one.
namespace engine::sdl {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws `what` with SDL's reason for its last failure.
[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A copy of a surface with plain alpha.
Bitmap toBitmap(SDL_Surface& surface);
/// A surface that shares the pixels of a bitmap. What is blended onto it comes out premultiplied.
Surface surfaceOver(Bitmap& bitmap);

}  // namespace engine::sdl
