#pragma once

#include "common/app.h"
#include "common/button.h"
#include "engine/shapes.h"

namespace pellmire {

/// Opens the store page of the full edition.
class FullEditionButton : public Image {
 public:
  /// `gesture` gives all but the action.
  FullEditionButton(App& app, Vec2 at, Gesture gesture);

  /// One frame of its blinking.
  void blink();

 private:
  static constexpr int blinkFrames = 50;

  int time = blinkFrames;
};

}  // namespace pellmire
