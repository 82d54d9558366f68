/*
 * Plays on from an attempt's current tick by writing presses into a plan shared with the caller.
 * Before each tick it looks for shots and birds, then spends one of its few random moves if it is
 * time. Shield and punch answer what is seen and cost no move, while jumps, flips and glides use
 * the moves up. The attempt is only read here, so stepping it is left to the caller.
 */
#include "tools/solver/player.h"

#include <algorithm>

#include "core/objects/course_objects.h"

namespace pellmire::solver {
namespace {

/// A cannonball, or a cannon about to fire.
bool isShot(const Node& object) {
  const auto* cannon = object.name == Name::cannon ? static_cast<const Cannon*>(&object) : nullptr;
  return object.name == Name::wm || (cannon && cannon->playing());
}

bool isBird(const Node& object) { return object.name == Name::BadBird; }

}  // namespace

Player::Player(const Attempt& attempt, Plan& plan, std::uint32_t seed)
    : attempt_(attempt), plan_(plan), dice_(seed) {
  std::erase_if(plan_, [&](const Press& press) { return press.down >= tick(); });
  if (!canGlide() || !attempt_.now().held(Control::jump)) return;
  // A jump still held counts as the first move, and its release is drawn anew. Pressed at 100 and
  // taken over at 102 with 0 ticks more, it ends at 105, not 102.
  Press& held = *lastPress(Control::jump);
  const int longer = dice_.chance(60) ? dice_.between(0, 8) : glideTicks();
  held.up = std::max(held.down + steadyTicks, tick() + longer);
  nextMove_ = held.up + dice_.between(steadyTicks, 24);
  --movesLeft_;
}

void Player::act() {
  if (!runner()) return;
  shieldOnSight();
  if (attempt_.canPunch()) punchOnSight();
  if (movesLeft_ > 0 && tick() >= nextMove_) move();
}

// The pointer is good only until the next press is added, which may move the vector's storage.
Press* Player::lastPress(Control control) {
  const auto last = std::ranges::find(plan_.rbegin(), plan_.rend(), control, &Press::control);
  return last == plan_.rend() ? nullptr : &*last;
}

bool Player::rested(Control control) {
  const Press* last = lastPress(control);
  return !last || last->up + steadyTicks <= tick();
}

void Player::press(Control control, int ticks) {
  plan_.push_back({control, tick(), tick() + ticks});
}

int Player::glideTicks() { return dice_.between(steadyTicks, dice_.chance(85) ? 35 : 200); }

void Player::move() {
  if (!rested(Control::jump) || !rested(Control::gravity)) return;
  if (attempt_.now().grounded) {
    const bool flips = attempt_.canFlip() && dice_.chance(30);
    const bool holdsOn = !flips && canGlide() && dice_.chance(25);
    press(flips ? Control::gravity : Control::jump,
          holdsOn ? Record::gliding + glideTicks() : steadyTicks);
  } else if (canGlide() && opensParachute_ && runner()->status == Status::letit) {
    press(Control::jump, glideTicks());
  } else {
    // Nothing can be done in the air now, so it looks again soon without spending a move.
    nextMove_ = tick() + dice_.between(1, 6);
    return;
  }
  nextMove_ = plan_.back().up + dice_.between(steadyTicks, 30);
  --movesLeft_;
}

bool Player::sees(bool (*wanted)(const Node&), const Rect& area) const {
  return std::ranges::any_of(attempt_.level().ObjectsGroup->children(), [&](const Node* object) {
    // With a facing of -1, an object 100 to the left comes out at 100, that is, ahead.
    const Vec2 offset = object->position() - runner()->position();
    return area.contains({offset.x * runner()->facing(), offset.y}) && wanted(*object);
  });
}

void Player::shieldOnSight() {
  if (!sees(isShot, {-250, -250, 700, 500})) return;
  // The empty press only marks the start and gets its length below. First seen at 50, a shot is
  // shielded until 58, and each further tick of sight moves that on by one. A shield already
  // released stays so until rested.
  if (rested(Control::shield)) press(Control::shield, 0);
  Press& shield = *lastPress(Control::shield);
  if (shield.up >= tick()) shield.up = tick() + 2 * thumbTicks;
}

void Player::punchOnSight() {
  const Rect zone{0, -punchZone_.height / 2, punchZone_.width, punchZone_.height};
  if (rested(Control::punch) && sees(isBird, zone)) press(Control::punch, steadyTicks);
}

}  // namespace pellmire::solver
