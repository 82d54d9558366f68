/*
 * Makes an image button that opens the full edition's page and blinks.
 */
#include "shell/full_edition_button.h"

#include <utility>

#include "shell/pictures.h"

namespace pellmire {

FullEditionButton::FullEditionButton(App& app, Vec2 at, Gesture gesture)
    : Image(pictures::fullEdition, {265, 105}, at) {
  id = "btnBuy";
  gesture.action = [&app] { app.device.openAddress(app.deployment.fullEditionPage); };
  makeButton(app.sounds, *this, std::move(gesture));
}

// In a cycle of 50 calls, `time` from 25 down to 1 is grey and from 50 down to 26 is white.
void FullEditionButton::blink() {
  if (--time <= 0) time = blinkFrames;
  tint = time <= blinkFrames / 2 ? grey(150) : white;
}

}  // namespace pellmire
