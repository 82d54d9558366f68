/*
 * Turns the touches that reach a node into a press and its release, through a handler that owns
 * its gesture but only refers to the sounds, which must outlive it. Focus links the steps: a press
 * takes it, and a finger without it can neither stray nor act.
 */
#include "common/button.h"

#include <utility>

namespace pellmire {
namespace {

bool isEnabled(const Gesture& gesture) { return !gesture.enabled || gesture.enabled(); }

void press(Sounds& sounds, const Gesture& gesture, Touch& touch) {
  if (!isEnabled(gesture) || (gesture.lock && gesture.lock->button)) return;
  touch.takeFocus();
  if (gesture.lock) gesture.lock->button = touch.target;
  if (gesture.click) sounds.play(*gesture.click);
  if (gesture.look) gesture.look(touch.target, true);
  if (gesture.onPress) gesture.onPress();
}

void letGo(const Gesture& gesture, Touch& touch) {
  touch.releaseFocus();
  if (gesture.lock) gesture.lock->button = {};
  if (gesture.look) gesture.look(touch.target, false);
  if (gesture.onLetGo) gesture.onLetGo();
}

void lift(const Gesture& gesture, Touch& touch) {
  if (gesture.onLift) gesture.onLift(touch);
  if (!touch.focused()) return;
  letGo(gesture, touch);
  // The enabling is asked anew, so a button disabled during its press still gets its resting look
  // but does not act.
  const bool released = touch.phase == Phase::ended || gesture.cancelActs;
  if (released && isEnabled(gesture) && gesture.action) gesture.action();
}

bool strayed(const Gesture& gesture, const Touch& touch) {
  // At a reach of 110, a finger exactly 110 away still holds the button.
  return distance(touch.position, touch.target.toScreen().origin) > gesture.reach;
}

}  // namespace

Look scales(float rest, float pressed) {
  return [=](Node& button, bool isPressed) { button.setScale(isPressed ? pressed : rest); };
}

void makeButton(Sounds& sounds, Node& button, Gesture gesture) {
  button.onTouch = [&sounds, gesture = std::move(gesture)](Touch& touch) {
    if (touch.phase == Phase::began) {
      press(sounds, gesture, touch);
    } else if (touch.over()) {
      lift(gesture, touch);
    } else if (touch.focused() && strayed(gesture, touch)) {
      letGo(gesture, touch);
    }
    return true;
  };
}

}  // namespace pellmire
