/*
 * Makes one tick of random play at a time. step draws by chance which inputs to send, lets the
 * game run a tick and now and then checks the frame. Places come from somewhere, which prefers
 * objects that react, and fingers_ remembers which fingers are down and where.
 */
#include "tools/monkey/monkey.h"

#include <cmath>
#include <stdexcept>

namespace pellmire {

void Monkey::step() {
  while (oneIn(3)) moveAFinger();
  if (oneIn(6)) game_.tap(somewhere());
  if (oneIn(10)) pressAKey();
  // random_ counts from 1, so the wheel turns by -10 to 10.
  if (oneIn(40)) game_.wheel(anywhere(), static_cast<float>(random_(21) - 11));
  if (oneIn(400)) game_.back();
  if (oneIn(600)) game_.suspend();
  // Far more frequent than suspending, so that a suspended game soon goes on.
  if (oneIn(3)) game_.resume();
  game_.wait();
  if (oneIn(10)) checkFrame();
}

Vec2 Monkey::anywhere() {
  const Rect& view = game_.app().stage.view();
  const auto within = [&](float length) {
    return static_cast<float>(random_(static_cast<int>(length)));
  };
  return {view.left + within(view.width), view.top + within(view.height)};
}

Vec2 Monkey::somewhere() {
  if (oneIn(2)) return anywhere();
  std::vector<Node*> targets = game_.objects();
  std::erase_if(targets, [&](const Node* object) {
    const bool inviting = object->onTouch || object->onTap || object->name == Name::monster;
    if (!inviting || !object->shown()) return true;
    // The ways out of a level are for the rare occasion, or none would be played for long.
    const bool wayOut = object->id == "btnMenu" || object->id == "btnRestart" ||
                        object->id == "btnKrest" || object->id == "btnPause";
    // The chance is drawn anew for each way out on each call, so one stays among the targets about
    // one time in eight.
    return !game_.app().stage.view().contains(centreOnScreen(*object)) || (wayOut && !oneIn(8));
  });
  if (targets.empty()) return anywhere();
  return centreOnScreen(
      *targets[static_cast<std::size_t>(random_(static_cast<int>(targets.size())) - 1)]);
}

void Monkey::moveAFinger() {
  const int id = random_(static_cast<int>(fingers_.size())) - 1;
  std::optional<Vec2>& finger = fingers_[static_cast<std::size_t>(id)];
  // A finger that is up goes down. One that is down is now and then pressed again without being
  // lifted; otherwise it moves one time in three, or else is lifted or cancelled.
  if (!finger || oneIn(50)) {
    game_.down(id, finger.emplace(somewhere()));
  } else if (oneIn(3)) {
    game_.move(id, finger.emplace(somewhere()));
  } else {
    oneIn(6) ? game_.cancel(id) : game_.up(id, *finger);
    finger.reset();
  }
}

void Monkey::pressAKey() {
  constexpr std::array keys{Key::space, Key::up, Key::z, Key::x, Key::c};
  const Key key = keys[static_cast<std::size_t>(random_(keys.size()) - 1)];
  game_.key(key, oneIn(2));
}

void Monkey::checkFrame() {
  game_.app().stage.draw(frame_);
  for (const Node* object : game_.objects()) {
    // One infinite or undefined term spoils the whole sum, so a single test covers all five
    // values.
    if (!std::isfinite(object->x + object->y + object->xScale + object->yScale +
                       object->rotation)) {
      throw std::runtime_error("an object's place is no number in " + game_.scene());
    }
  }
}

}  // namespace pellmire
