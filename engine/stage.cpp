/*
 * Passes input, ticks and drawing to the director's current scene, then to the overlay. listener
 * gates input, while notify has a looser test, so system events still get through during
 * suspension.
 */
#include "engine/stage.h"

#include "engine/clock.h"

namespace engine {

// Multiplying first keeps the precision: at 30 ticks a second, tick 1 gives 33 and tick 3 gives
// 100.
std::int64_t Stage::milliseconds() const { return ticks_ * 1000 / ticksPerSecond; }

void Stage::touch(const Finger& finger) {
  if (Scene* scene = listener()) scene->fingers.dispatch(finger);
}

void Stage::key(const KeyEvent& event) {
  Scene* scene = listener();
  if (scene && !scene->onKey(event) && event.key == Key::back && !event.down) quit();
}

void Stage::wheel(const WheelEvent& event) {
  if (Scene* scene = listener()) scene->onWheel(event);
}

void Stage::suspend() {
  if (suspended_) return;
  // Must come before suspended_ is set, after which listener returns null and held touches would
  // stay.
  if (Scene* scene = listener()) scene->fingers.cancelAll();
  notify(SystemEvent::suspend);
  suspended_ = true;
  if (onSuspend) onSuspend();
}

void Stage::resume() {
  if (!suspended_) return;
  suspended_ = false;
  notify(SystemEvent::resume);
}

void Stage::quit() {
  notify(SystemEvent::exit);
  // Set last, because notify is silent once the application has ended; a second quit sends no
  // event.
  ended_ = true;
}

void Stage::tick() {
  if (suspended_ || ended_) return;
  ++ticks_;
  if (beforeTick) beforeTick();
  director.tick();
  schedule.advance();
  overlay.advance();
}

void Stage::draw(DrawList& list) const {
  list.view = view_;
  list.commands.clear();
  director.draw(list);
  overlay.draw(list, {});
}

Scene* Stage::listener() const {
  return suspended_ || ended_ || director.changing() ? nullptr : director.current();
}

void Stage::notify(SystemEvent event) const {
  Scene* scene = director.current();
  if (!ended_ && scene && scene->active()) scene->onSystem(event);
}

}  // namespace engine
