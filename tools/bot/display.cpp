#include "tools/bot/display.h"

#include <fmt/core.h>

namespace pellmire {
namespace {

bool mayBeDrawn(const Node& object) {
  return object.visible && !object.removed() && object.alpha > 0;
}

/// As the engine lists what it draws: a hidden or transparent group hides all it holds.
void collectDrawn(Group& group, const Transform& outer, const Rect& screen,
                  std::vector<Node*>& objects) {
  for (Node* child : group.children()) {
    if (!mayBeDrawn(*child)) continue;
    const Transform transform = outer * child->toParent();
    if (!transform.around(child->extent()).overlaps(screen)) continue;
    objects.push_back(child);
    if (Group* inner = child->asGroup()) collectDrawn(*inner, transform, screen, objects);
  }
}

}  // namespace

bool drawn(const Node& object, const Rect& screen) {
  for (const Node* it = &object; it; it = it->parent()) {
    if (!mayBeDrawn(*it)) return false;
  }
  return object.toScreen().around(object.extent()).overlaps(screen);
}

std::vector<Node*> Display::objects() const {
  if (shows_ == Shows::all) return driver_.objects();
  std::vector<Node*> objects;
  Group& root = driver_.app().stage.director.current()->view;
  if (mayBeDrawn(root)) collectDrawn(root, root.toParent(), view(), objects);
  return objects;
}

void Display::wait() {
  driver_.wait();
  ++tick_;
}

void Display::down(int finger, Vec2 at) {
  driver_.down(finger, at);
  note(fmt::format("down {}", finger), at);
}

void Display::move(int finger, Vec2 to) {
  driver_.move(finger, to);
  note(fmt::format("move {}", finger), to);
}

void Display::up(int finger, Vec2 at) {
  driver_.up(finger, at);
  note(fmt::format("up {}", finger), at);
}

void Display::tap(Vec2 at) {
  driver_.tap(at);
  note("tap", at);
}

void Display::note(std::string_view what, Vec2 at) {
  touches_.push_back(fmt::format("{} {} {} {}", tick_, what, at.x, at.y));
}

}  // namespace pellmire
