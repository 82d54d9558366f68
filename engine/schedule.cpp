/*
 * Runs delayed calls and property tweens, both counted in ticks. Schedule owns the entries, while
 * a Timer holds only a weak reference to its own. Cancelling and finishing just mark an entry, by
 * over for a timer and by an empty object for a tween; the end of advance erases what is marked.
 * Callbacks may therefore add or cancel entries while the lists are being walked.
 */
#include "engine/schedule.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"

namespace engine {

struct Timer::State {
  int ticksLeft = 0;
  std::function<void()> action;
  bool paused = false;
  bool over = false;

  void advance() {
    // The count falls only when the timer is neither over nor paused. A count of 3 fires on the
    // third advance, and 0 or 1 on the next.
    if (over || paused || --ticksLeft > 0) return;
    over = true;
    action();
  }
};

void Timer::pause() const {
  // The lock fails once the entry is erased, and for a Timer that was never given one, so the call
  // then does nothing.
  if (const auto state = state_.lock()) state->paused = true;
}

void Timer::resume() const {
  if (const auto state = state_.lock()) state->paused = false;
}

void Timer::cancel() const {
  if (const auto state = state_.lock()) state->over = true;
}

struct Schedule::Motion {
  struct Track {
    float* property;  ///< Of `object`, and touched only while that is there.
    float from;
    float to;
  };

  Handle<> object;
  int ticks = 1;
  std::function<void()> onComplete;
  std::vector<Track> tracks;
  int ticksDone = 0;

  void follow(float& property, std::optional<float> goal) {
    // The starting value is read when the tween is created, not at its first tick.
    if (goal) tracks.push_back({&property, property, *goal});
  }

  void advance() {
    if (!object) return;
    const float share = static_cast<float>(++ticksDone) / static_cast<float>(ticks);
    // With 4 ticks the shares are 0.25, 0.5, 0.75 and 1, and std::lerp returns exactly the goal at
    // 1.
    for (const Track& track : tracks) *track.property = std::lerp(track.from, track.to, share);
    if (ticksDone < ticks) return;
    // Released first, so that the completion may remove the object or cancel its tweens without
    // touching this motion.
    object = {};
    if (onComplete) onComplete();
  }
};

Schedule::Schedule() = default;
Schedule::~Schedule() = default;

Timer Schedule::after(int milliseconds, std::function<void()> action) {
  Timer timer;
  timer.state_ = timers_.emplace_back(
      std::make_shared<Timer::State>(Timer::State{ticksFor(milliseconds), std::move(action)}));
  return timer;
}

void Schedule::tween(Node& object, Tween tween) {
  object.setStationary(false);
  // At least one tick, because advance divides by the count; a time of 0 reaches the goal on the
  // next advance.
  Motion motion{object, std::max(1, ticksFor(tween.time)), std::move(tween.onComplete)};
  motion.follow(object.x, tween.x);
  motion.follow(object.y, tween.y);
  motion.follow(object.size.width, tween.width);
  motion.follow(object.size.height, tween.height);
  // A scale for one axis outranks the common one: scale 2 with xScale 3 gives 3 across and 2 down.
  motion.follow(object.xScale, tween.xScale ? tween.xScale : tween.scale);
  motion.follow(object.yScale, tween.yScale ? tween.yScale : tween.scale);
  motion.follow(object.rotation, tween.rotation);
  motion.follow(object.alpha, tween.alpha);
  motions_.push_back(std::make_unique<Motion>(std::move(motion)));
}

void Schedule::cancelTweens(const Node& object) {
  for (const auto& motion : motions_) {
    if (motion->object.get() == &object) motion->object = {};
  }
}

// Marks without erasing, since advance may be in the middle of either list.
void Schedule::clear() {
  for (const auto& timer : timers_) timer->over = true;
  for (const auto& motion : motions_) motion->object = {};
}

void Schedule::advance() {
  // By index and up to these counts, because callbacks append to both lists.
  const std::size_t timers = timers_.size();
  // Taken before the timers run, so a tween started by a timer's action also waits for the next
  // tick.
  const std::size_t motions = motions_.size();
  for (std::size_t i = 0; i < timers; ++i) timers_[i]->advance();
  for (std::size_t i = 0; i < motions; ++i) motions_[i]->advance();
  std::erase_if(timers_, [](const auto& timer) { return timer->over; });
  std::erase_if(motions_, [](const auto& motion) { return !motion->object; });
}

}  // namespace engine
