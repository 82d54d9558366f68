#pragma once

#include <SDL.h>

#include <filesystem>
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

/// Keeps one of SDL's subsystems running, if it starts.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

/// Decodes a PNG or JPEG file; throws an error that names it if it cannot.
Surface loadPicture(const std::filesystem::path& file);
/// A copy of a surface with plain alpha.
Bitmap toBitmap(SDL_Surface& surface);
/// A surface that shares the pixels of a bitmap. What is blended onto it comes out premultiplied.
Surface surfaceOver(Bitmap& bitmap);

}  // namespace engine::sdl
