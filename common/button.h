#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "common/sounds.h"
#include "engine/node.h"
#include "engine/touch.h"

namespace pellmire {

/// Lets a screen's buttons be pressed only one at a time.
struct HeldButton {
  Handle<> button;
};

/// Gives a button its pressed or its resting look.
using Look = std::function<void(Node& button, bool pressed)>;

Look scales(float rest, float pressed);

/// The one gesture of every button. A press takes the finger's focus, clicks and changes the look.
/// A release restores the look and acts. A finger that strays out of reach restores the look and
/// gives the touch up for good. A button takes every touch that reaches it, also one it ignores.
struct Gesture {
  static constexpr float anywhere = std::numeric_limits<float>::infinity();

  Look look = scales(1, 1.5f);  ///< May be empty.
  float reach = 110;
  std::optional<Sound> click = Sound::sndButton;
  /// Whether a touch that the system cancels acts like a release.
  bool cancelActs = false;
  /// While it holds a button, presses are ignored. It is freed before the `action`, which may take
  /// it again. Must outlive the button's scene's input.
  HeldButton* lock = nullptr;
  /// While this is false, presses are ignored and a release does not act.
  std::function<bool()> enabled;

  std::function<void()> onPress;
  /// The press is over, in whatever way.
  std::function<void()> onLetGo;
  /// Any finger is lifted or cancelled on the button, whether or not it pressed it.
  std::function<void(const Touch&)> onLift;
  std::function<void()> action;
};

void makeButton(Sounds& sounds, Node& button, Gesture gesture);

}  // namespace pellmire
