/*
 * Builds the four buttons of a runner course from a table of places and handlers. A press or
 * release looks up the current runner at that moment, and the handlers change its status and gear
 * or the PRESS counter, which the runner's next tick acts on.
 */
#include "core/runner/controls.h"

#include <array>

#include "common/button.h"
#include "core/objects/course_objects.h"
#include "core/objects/monster.h"
#include "core/objects/weapons.h"
#include "core/runner/runner_rules.h"

namespace pellmire {
namespace {

void touchJump(Level& level, Monster& runner) {
  if (runner.status != Status::stoit) {
    // In the air the count skips to its end, so the parachute, if the course allows one, opens on
    // the next tick.
    level.scene.PRESS = Record::gliding;
    return;
  }
  level.sounds.play(Sound::sndBoxer);
  const Vec2 leap{30 * runner.facing(), -230 * runner.gravityScale()};
  runner.body()->applyForce(leap * runner.kind.massRunner);
  // Leaving `stoit` at once matters, since the runner's tick clears PRESS for a standing runner.
  // Held from 1, PRESS reaches 10 after nine ticks.
  runner.status = Status::letit;
  level.scene.PRESS = 1;
}

void endJump(Level& level, Monster& /*runner*/) { level.scene.PRESS = 0; }

void touchShield(Level& level, Monster& runner) {
  runner.bubble = newBubble(level, {.x = runner.x, .y = runner.y, .group = level.ObjectsGroup});
  runner.bubble->setScale(runner.facing(), 1);
}

void lowerShield(Level& /*level*/, Monster& runner) { runner.bubble.remove(); }

void touchPunch(Level& level, Monster& runner) {
  level.sounds.play(Sound::sndPunch);
  runner.Punch = newPunch(level, runner.position());
  holdOutPunch(runner);
}

void touchGravity(Level& /*level*/, Monster& runner) {
  if (runner.status != Status::stoit) return;
  // Only the pictures turn over here; the `gravity` status makes the runner's next tick shape its
  // body to match.
  runner.yScale = -runner.yScale;
  runner.parachute->yScale = runner.yScale;
  runner.status = Status::gravity;
}

struct ControlButton {
  using Handler = void (*)(Level&, Monster&);

  const char* id;
  Vec2 inset;  ///< From the screen's bottom left corner, or with a negative x its bottom right.
  Handler press;
  Handler release = nullptr;
};

/// In the order of `Control`.
constexpr auto controlButtons = std::to_array<ControlButton>({
    {"btnGravity", {85, 100}, touchGravity},
    {"btnShield", {230, 85}, touchShield, lowerShield},
    {"btnPunch", {-230, 85}, touchPunch},
    {"btnJump", {-85, 100}, touchJump, endJump},
});

const ControlButton& buttonOf(Control control) {
  // Controls count from 1 and rows from 0, so punch, number 3, takes row 2.
  return controlButtons[static_cast<std::size_t>(control) - 1];
}

bool ready(const Level& level, Control control) {
  const Monster* runner = level.scene.MONSTER.get();
  if (!level.running() || !runner || runner->status == Status::kill) return false;
  // One shield and one punch at a time: a new one would overwrite the handle to the last.
  return !(control == Control::shield && runner->bubble) &&
         !(control == Control::punch && runner->Punch);
}

}  // namespace

Vec2 controlPosition(const Screen& screen, Control control) {
  const Vec2 inset = buttonOf(control).inset;
  // An inset of -85 lands 85 units left of the right edge, one of 230 that far right of the left
  // edge.
  return {(inset.x < 0 ? screen.RIGHT : screen.LEFT) + inset.x, screen.BOTTOM - inset.y};
}

Sprite& newBtnRunner(Level& level, Control control) {
  constexpr float restScale = 0.7f;
  const ControlButton& row = buttonOf(control);
  auto& button =
      newObject<Sprite>(level, *level.UI, {}, nightTint::light, BtnRunnerSet,
                        controlPosition(level.screen, control), static_cast<int>(control));
  button.id = row.id;
  button.setScale(restScale);

  const auto onRunner = [&level](ControlButton::Handler handler) {
    return [&level, handler] {
      // Gravity and punch have no release handler, and the runner may be gone between press and
      // release.
      if (handler && level.scene.MONSTER) handler(level, *level.scene.MONSTER);
    };
  };
  makeButton(level.sounds, button,
             {.look = scales(restScale, 0.9f),
              .reach = 70,
              .click = {},
              .enabled = [&level, control] { return ready(level, control); },
              .onPress = onRunner(row.press),
              .onLetGo = onRunner(row.release)});
  return button;
}

}  // namespace pellmire
