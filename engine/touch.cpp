/*
 * Turns the raw events of fingers into calls of `onTouch` and `onTap`. A press makes an entry in
 * `fingers_`, later events look it up by id, and a release or cancel takes it out. Listeners run
 * in the middle of `dispatch` and may change the scene or that list, so nothing found before the
 * call is relied on after it.
 */
#include "engine/touch.h"

#include <algorithm>

#include "engine/group.h"

namespace engine {
namespace {

/// Appends the visible listeners under `point`, the topmost first.
void collectListeners(Node& node, Vec2 point, const Transform& outer, std::vector<Node*>& found) {
  Group* group = node.asGroup();
  const bool listens = node.onTouch || node.onTap;
  if (!node.visible || (!group && !listens)) return;
  const Transform transform = outer * node.toParent();
  if (group) {
    const std::vector<Node*> children = group->children();
    // The last child counts as the topmost, hence the backward walk. A group's own listener
    // follows those of its children.
    std::for_each(children.rbegin(), children.rend(),
                  [&](Node* child) { collectListeners(*child, point, transform, found); });
  }
  if (listens && node.area().contains(transform.inverse()(point))) found.push_back(&node);
}

std::vector<Node*> listenersAt(Group& view, Vec2 point) {
  std::vector<Node*> found;
  collectListeners(view, point, {}, found);
  return found;
}

}  // namespace

void TouchDispatcher::dispatch(const Finger& finger) {
  if (finger.phase == Phase::began) {
    dispatch({finger.id, Phase::cancelled, finger.position});  // in case its release got lost
    if (!multitouch && !fingers_.empty()) return;
    fingers_.push_back({finger.id, finger.position, finger.position});
  }
  // The cancel sent ahead of a fresh press normally ends here, as its finger is unknown.
  if (find(finger.id) == fingers_.end()) return;

  // On a copy, since a listener may leave the scene, which forgets the fingers.
  Held held = *find(finger.id);
  held.position = finger.position;
  deliver(finger, held);
  // Looked up anew, because `forgetAll` may have emptied the list during delivery.
  const auto entry = find(finger.id);
  if (entry == fingers_.end()) return;

  if (finger.phase == Phase::began || finger.phase == Phase::moved) {
    *entry = held;
    return;
  }
  // The entry goes first, so a tap's listener no longer finds this finger held.
  fingers_.erase(entry);
  if (finger.phase == Phase::ended && distance(held.start, held.position) <= tapReach) {
    tap(held.position);
  }
}

void TouchDispatcher::cancelAll() {
  while (!fingers_.empty()) {
    dispatch({fingers_.back().id, Phase::cancelled, fingers_.back().position});
  }
}

void TouchDispatcher::forgetAll() { fingers_.clear(); }

std::vector<TouchDispatcher::Held>::iterator TouchDispatcher::find(int id) {
  return std::ranges::find(fingers_, id, &Held::id);
}

void TouchDispatcher::deliver(const Finger& finger, Held& held) {
  const std::vector<Node*> listeners =
      held.focus ? std::vector{held.focus.get()} : listenersAt(view_, finger.position);
  for (Node* listener : listeners) {
    if (listener->removed() || !listener->onTouch) continue;
    // `Touch` refers to the focus in `held`, which `dispatch` stores back after a press or move.
    Touch touch(finger, held.start, *listener, held.focus);
    if (listener->onTouch(touch)) return;
  }
}

void TouchDispatcher::tap(Vec2 position) {
  for (Node* listener : listenersAt(view_, position)) {
    if (listener->onTap) return listener->onTap();
  }
}

}  // namespace engine
