/*
 * Flattens the driver's scene tree into a list in window pixels, and turns touches given in those
 * pixels back into content units for the driver. Both ways read the stage's view and scale afresh
 * at each call, so neither relies on where the view stood before. A touch goes to the driver first
 * and is then noted under a tick count that only wait() moves on.
 */
#include "tools/bot/display.h"

#include <fmt/core.h>

#include <cmath>

namespace pellmire {
namespace {

bool mayBeDrawn(const Node& object) {
  return object.visible && !object.removed() && object.alpha > 0;
}

/// Takes the content plane to the window's pixels.
struct Window {
  Rect view;
  float scale;

  // Rounds the edges, not the size, so that boxes that touch in the content still touch in pixels.
  // At scale 1.5, with the view at 0, a box from 1 to 2 gets edges 2 and 3, hence width 1, and its
  // neighbour starts at 3.
  Rect pixels(const Rect& content) const {
    const auto whole = [&](float at, float from) { return std::round((at - from) * scale); };
    const float left = whole(content.left, view.left);
    const float top = whole(content.top, view.top);
    return {left, top, whole(content.right(), view.left) - left,
            whole(content.bottom(), view.top) - top};
  }
};

Shown copy(const Node& object, const Transform& toScreen, float alpha, const Window& window) {
  Shown shown{.id = object.id,
              .name = nameOf(object),
              .alpha = alpha,
              .rect = window.pixels(toScreen.around(object.area())),
              .mirrored = toScreen.xAxis.x < 0,
              .upsideDown = toScreen.yAxis.y < 0};
  if (const auto* image = dynamic_cast<const Image*>(&object)) shown.picture = image->picture();
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) shown.frame = sprite->frame();
  if (const auto* text = dynamic_cast<const Text*>(&object)) shown.text = text->text();
  return shown;
}

/// As the engine lists what it draws: a hidden or transparent group hides all it holds. With
/// `all`, what is not drawn is listed too, at no opacity.
void collect(Group& group, const Transform& outer, float outerAlpha, const Window& window, bool all,
             std::vector<Shown>& objects) {
  for (Node* child : group.children()) {
    // An outer opacity of 0 carries down, so nothing inside a hidden group counts as drawn, even
    // if it is visible itself.
    const bool may = mayBeDrawn(*child) && outerAlpha > 0;
    const Transform transform = outer * child->toParent();
    // A group whose extent misses the view is dropped here with all it holds, unless `all` asks
    // for it.
    const bool drawn = may && transform.around(child->extent()).overlaps(window.view);
    if (!drawn && !all) continue;
    const float alpha = drawn ? outerAlpha * child->alpha : 0;
    if (Group* inner = child->asGroup()) {
      collect(*inner, transform, alpha, window, all, objects);
    } else {
      objects.push_back(copy(*child, transform, alpha, window));
    }
  }
}

}  // namespace

std::vector<Shown> Display::objects() const {
  std::vector<Shown> objects;
  Group& root = driver_.app().stage.director.current()->view;
  const Window window{driver_.app().stage.view(), pixelsPerUnit()};
  // collect() tests only the children of the group it is given, so the root's own visibility is
  // settled here.
  const float alpha = mayBeDrawn(root) ? root.alpha : 0;
  collect(root, root.toParent(), alpha, window, shows_ == Shows::all, objects);
  return objects;
}

Rect Display::screen() const {
  const Size pixels = driver_.pixels();
  return {0, 0, pixels.width, pixels.height};
}

float Display::pixelsPerUnit() const {
  return driver_.pixels().width / driver_.app().stage.view().width;
}

Vec2 Display::toContent(Vec2 pixel) const {
  const Rect view = driver_.app().stage.view();
  // Undoes Window::pixels but for its rounding: with the view's left at 100 and 2 pixels to a
  // unit, pixel 300 becomes 100 + 150 = 250.
  return Vec2{view.left, view.top} + pixel / pixelsPerUnit();
}

void Display::wait() {
  driver_.wait();
  ++tick_;
}

void Display::down(int finger, Vec2 at) {
  driver_.down(finger, toContent(at));
  // The note keeps the caller's pixels, not the content position that the driver was given.
  note(fmt::format("down {}", finger), at);
}

void Display::move(int finger, Vec2 to) {
  driver_.move(finger, toContent(to));
  note(fmt::format("move {}", finger), to);
}

void Display::up(int finger, Vec2 at) {
  driver_.up(finger, toContent(at));
  note(fmt::format("up {}", finger), at);
}

void Display::tap(Vec2 at) {
  driver_.tap(toContent(at));
  note("tap", at);
}

void Display::note(std::string_view what, Vec2 at) {
  touches_.push_back(fmt::format("{} {} {} {}", tick_, what, at.x, at.y));
}

}  // namespace pellmire
