/*
 * Turns a monster's positions into a list of steps, each with the place of its feet and whether it
 * hangs upside down, and holds that list against the checkpoints of a way. Ticks at which the
 * monster is not nearly still add no step, so passing through a checkpoint in a fall does not
 * count as reaching it.
 */
#include "tests/levels/trail.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pellmire {
namespace {

using Side = Checkpoint::Side;

/// From a row's anchor to the faces of its body.
constexpr float rowTop = -53;
constexpr float rowUnderside = 50;

bool atOneHeight(float y, float other) { return std::abs(y - other) < 8; }

std::string toText(const Checkpoint& at) {
  if (at.side == Side::ground) return fmt::format("ground({}, {})", at.left, at.right);
  return fmt::format("{}({}, {}, {})", at.side == Side::top ? "on" : "under", at.row, at.left,
                     at.right);
}

}  // namespace

void Trail::follow(const Monster& monster) {
  last_ = monster.position();
  if (!monster.nearlyStill()) return;
  // From the monster's centre to its feet. Negative gravity turns the offset upwards, to the
  // underside it walks on.
  const float legs = monster.kind.set.day.frameSize.height / 2 - monster.kind.inset.y;
  steps_.push_back({last_ + Vec2{0, legs * monster.gravityScale()}, monster.gravityScale() < 0});
}

bool Trail::isOn(const Step& step, const Checkpoint& checkpoint) const {
  const bool hanging = checkpoint.side == Side::underside;
  // For a row at 550 the top is at 497 and the underside at 600.
  const float surface = checkpoint.side == Side::ground
                            ? groundTop_
                            : checkpoint.row + (hanging ? rowUnderside : rowTop);
  return step.upsideDown == hanging && atOneHeight(step.feet.y, surface) &&
         step.feet.x >= checkpoint.left && step.feet.x <= checkpoint.right;
}

std::optional<std::string> Trail::strayFrom(const Way& way) const {
  const auto first = way.checkpoints.begin();
  const auto end = way.checkpoints.end();
  auto next = first;
  for (const Step& step : steps_) {
    const auto underfoot = [&](const Checkpoint& checkpoint) { return isOn(step, checkpoint); };
    if (next != end && underfoot(*next)) ++next;
    // The latest checkpoint is tried before the earlier ones, so where two overlap the monster has
    // not fallen back. Steps before the first checkpoint are not judged.
    if (next == first || underfoot(next[-1])) continue;
    if (const auto earlier = std::find_if(first, next, underfoot); earlier != next) {
      return fmt::format("falls back from {} to {}", toText(next[-1]), toText(*earlier));
    }
  }
  if (next != end) return fmt::format("misses {}", toText(*next));
  return std::nullopt;
}

std::string Trail::describe() const {
  constexpr int mostStretches = 30;
  std::string text;
  auto from = steps_.begin();
  for (int told = 0; from != steps_.end() && told < mostStretches; ++told) {
    // The step at from is at its own height, so to lies beyond it: to[-1] exists and the loop
    // moves on.
    const auto to = std::find_if(from, steps_.end(), [&](const Step& step) {
      return !atOneHeight(step.feet.y, from->feet.y);
    });
    text +=
        fmt::format("x {:.0f} to {:.0f} at y {:.0f}; ", from->feet.x, to[-1].feet.x, from->feet.y);
    from = to;
  }
  return fmt::format("{}last seen at ({:.0f}, {:.0f})", text, last_.x, last_.y);
}

}  // namespace pellmire
