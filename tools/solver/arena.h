#pragma once

#include <cstddef>
#include <vector>

/// A stretch of memory that can be saved and put back, with every object that lives in it: a
/// snapshot of the game far cheaper than a forked process. It replaces the program's
/// `operator new`, so there is one, and it is linked into nothing but the solver.
namespace pellmire::solver::arena {

/// While one exists, `new` and Box2D allocate in the arena.
class Scope {
 public:
  Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();
};

using Image = std::vector<std::byte>;

void save(Image& image);
/// Nothing outside may still own what was allocated in the arena since the image was saved.
void restore(const Image& image);

}  // namespace pellmire::solver::arena
