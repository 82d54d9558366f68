#include "tools/solver/arena.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

namespace pellmire::solver::arena {
namespace {

/// Blocks are measured in these; the one before a block tells its length, and links it while free.
struct alignas(std::max_align_t) Cell {
  std::size_t length;
  Cell* nextFree;
};

/// The book-keeping lies before the blocks, so that an image holds both.
struct Heap {
  std::size_t used;
  std::array<Cell*, 1024> freeByLength;  ///< Longer blocks are rare, and not used again.
  std::array<Cell, 1 << 20> cells;
};

Heap heap;
bool inScope = false;

void* allocate(std::size_t bytes) {
  if (!inScope) return std::malloc(bytes);
  const std::size_t length = 1 + bytes / sizeof(Cell);
  if (length < heap.freeByLength.size()) {
    if (Cell*& first = heap.freeByLength[length]) return std::exchange(first, first->nextFree) + 1;
  }
  if (length >= heap.cells.size() - heap.used) return nullptr;
  Cell* head = &heap.cells[std::exchange(heap.used, heap.used + 1 + length)];
  head->length = length;
  return head + 1;
}

void release(void* block) {
  const std::less<const void*> before;
  if (before(block, &heap) || !before(block, &heap + 1)) return std::free(block);
  Cell* head = static_cast<Cell*>(block) - 1;
  if (head->length >= heap.freeByLength.size()) return;
  head->nextFree = std::exchange(heap.freeByLength[head->length], head);
}

}  // namespace

Scope::Scope() { inScope = true; }
Scope::~Scope() { inScope = false; }

void save(Image& image) {
  image.resize(offsetof(Heap, cells) + heap.used * sizeof(Cell));
  std::memcpy(image.data(), &heap, image.size());
}

void restore(const Image& image) { std::memcpy(&heap, image.data(), image.size()); }

}  // namespace pellmire::solver::arena

using pellmire::solver::arena::allocate;
using pellmire::solver::arena::release;

// Every form is given, since a sanitizer would bring its own for the others.
void* operator new(std::size_t bytes) {
  if (void* block = allocate(bytes)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }

// These take the place of Box2D's own, which use malloc.
void* b2Alloc_Default(std::int32_t bytes) { return operator new(static_cast<std::size_t>(bytes)); }
void b2Free_Default(void* block) { operator delete(block); }
