/*
 * Keeps a group's objects in drawing order and frees removed ones only in the next `advance`, so
 * pointers from `children` outlast a removal within a pass. Painting looks objects up through an
 * index of positions in `children_`, built on demand; whatever adds, frees or reorders objects
 * must reset it.
 */
#include "engine/group.h"

#include <algorithm>

#include "engine/draw_list.h"

namespace engine {

Group& Group::addGroup(std::string groupId) {
  Group& group = add<Group>();
  group.id = std::move(groupId);
  return group;
}

std::vector<Node*> Group::children() const {
  std::vector<Node*> present;
  present.reserve(children_.size());
  for (const auto& child : children_) {
    if (!child->removed()) present.push_back(child.get());
  }
  return present;
}

bool Group::empty() const { return std::ranges::all_of(children_, &Node::removed); }

void Group::advance() {
  // Comes before the test of `animating`, so a paused group still frees its own removed objects.
  if (std::exchange(needsSweep_, false)) {
    std::erase_if(children_, [](const auto& child) { return child->removed(); });
    index_.reset();
  }
  if (!animating) return;
  for (const auto& child : children_) child->advance();
}

Rect Group::extent() const {
  // Large enough that `Node::draw` does not cull the group by its bounds; its objects are tested
  // one by one instead.
  constexpr float far = 1e7f;
  return {-far, -far, 2 * far, 2 * far};
}

void Group::paint(DrawList& list, const Transform& transform, float opacity) const {
  if (!index_) index_.emplace(children_);
  // The index works in the group's coordinates, so the view is mapped back: at a scale of 2, a
  // view 320 wide covers 160 units.
  for (const std::size_t order : index_->near(transform.inverse().around(list.view))) {
    children_[order]->draw(list, transform, opacity);
  }
}

void Group::retire() {
  Node::retire();
  // Handles to nested objects must read empty at once too, not only when the memory goes.
  for (const auto& child : children_) child->retire();
}

void Group::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  index_.reset();
}

Group::Children::iterator Group::find(const Node& child) {
  return std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
}

// `child` must be in this group, or `place + 1` runs past the end. Raising B in A B C D gives A C
// D B; the others keep their order.
void Group::raise(const Node& child) {
  const auto place = find(child);
  std::rotate(place, place + 1, children_.end());
  index_.reset();
}

void Group::lower(const Node& child) {
  const auto place = find(child);
  std::rotate(children_.begin(), place, place + 1);
  index_.reset();
}

}  // namespace engine
