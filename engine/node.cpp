/*
 * Places, draws and retires the objects of the display tree. Transforms, opacity and visibility
 * combine along the chain of groups, while removal only marks an object and leaves its memory to
 * the group's next sweep.
 */
#include "engine/node.h"

#include "engine/draw_list.h"
#include "engine/group.h"
#include "engine/physics.h"

namespace engine {

Node::Node() = default;

// Also covers an object destroyed without `removeSelf`: handles share the flag and may outlive it.
Node::~Node() { Node::retire(); }

void Node::moveTo(Vec2 position) {
  x = position.x;
  y = position.y;
}

void Node::setScale(float horizontal, float vertical) {
  xScale = horizontal;
  yScale = vertical;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

bool Node::shown() const { return visible && (!parent_ || parent_->shown()); }

void Node::setStationary(bool stationary) {
  if (stationary == stationary_) return;
  stationary_ = stationary;
  // The group's index may have been built on the old promise, so it is dropped.
  if (parent_) parent_->index_.reset();
}

void Node::toFront() { parent_->raise(*this); }

void Node::toBack() { parent_->lower(*this); }

void Node::removeSelf() {
  retire();
  if (parent_) parent_->needsSweep_ = true;
}

void Node::removeBody() { body_.reset(); }

void Node::draw(DrawList& list, const Transform& outer, float outerAlpha) const {
  if (!visible || removed_ || alpha <= 0) return;
  const Transform transform = outer * toParent();
  // Opacities multiply: 0.5 inside a group at 0.5 paints at 0.25.
  if (transform.around(extent()).overlaps(list.view)) paint(list, transform, outerAlpha * alpha);
}

void Node::retire() {
  removed_ = true;
  if (presence_) *presence_ = false;
  removeBody();
}

const std::shared_ptr<bool>& Node::presence() {
  // Made for the first handle only. For an object already removed it starts false, so that handle
  // reads empty.
  if (!presence_) presence_ = std::make_shared<bool>(!removed_);
  return presence_;
}

}  // namespace engine
