#pragma once

#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "tools/bot/limits.h"
#include "tools/bot/sight.h"

namespace pellmire {

/// The bot's fingers. Each gesture takes the time that the limits give it, lands up to the scatter
/// off its aim, and begins no sooner after the last one ended than the rate allows; they find the
/// level where the eyes last saw it. Points of the screen are the window's pixels.
class Hands {
 public:
  /// `afterTick` runs after every tick that passes, and has the eyes look. `level` is the level
  /// rectangle.
  Hands(Display& display, const Eyes& eyes, const Limits& limits, const Rect& level,
        std::function<void()> afterTick);

  void wait(int ticks = 1);

  /// Pinches until the level is as small as it goes.
  void zoomOut();
  /// Drags a point of the level towards the middle of the screen, and looks where it went.
  /// Returns at once, false, if no drag that the level's edges allow would let it be tapped.
  bool panTo(Vec2 point);
  /// Drags the level as far towards the point as one drag and the level's edges allow, for a point
  /// that may be several drags away. Returns at once, false, if the level would not move.
  bool panToward(Vec2 point);
  /// Taps the weapon's button where the eyes last saw it.
  void choose(Weapon weapon);
  /// Taps a button at a point of the screen, and waits until the eyes could show what it did.
  void press(Vec2 screenPoint);

  /// Whether a point of the level is on the screen, and no tap at it could go to a button or a
  /// bubble, or to what the hands have just put there.
  bool canTap(Vec2 point) const;
  /// Keeps taps off an area of the level for so many ticks, as for something that will take
  /// touches there before the eyes can show it.
  void keepClear(const Rect& area, int ticks);
  /// Whether the point is in such an area, where no pan helps.
  bool keptClear(Vec2 point) const;
  /// Ticks until the finger may tap again.
  int ticksToTap() const;
  /// Taps the level as soon as the finger may.
  void tap(Vec2 point);

 private:
  struct Clear {
    Rect area;
    int until;  ///< Tick.
  };

  /// Drags the point towards the middle of the screen; unless `partway`, only if that lets it be
  /// tapped.
  bool drag(Vec2 point, bool partway);
  /// Where a drag along the way may begin: about the middle of the screen, where no scattered
  /// touch could go to a button.
  std::optional<Vec2> dragStart(Vec2 way) const;
  Vec2 onScreen(Vec2 point) const;
  /// How far off its aim a finger lands.
  Vec2 scatter();
  /// Taps a point of the screen; not once the level is seen to have ended.
  void tapScreen(Vec2 point);

  Display& display_;
  Rect level_;
  const Eyes& eyes_;
  Limits limits_;
  std::function<void()> afterTick_;
  std::mt19937 random_;
  std::vector<Clear> clear_;
  int lastTap_ = -ticksPerSecond;
};

}  // namespace pellmire
