/*
 * Builds the parts that several screens share. Each `add` function puts its node into the group it
 * is given and returns a reference, so that the caller can adjust it further.
 */
#include "screens/widgets.h"

namespace pellmire {

Image& addBackground(Group& view, const Screen& screen, Picture picture) {
  return withId("bkg", view.add<Image>(picture, Size{screen.realWIDTH, screen.realHEIGHT}, CENTRE));
}

Text& addCaption(App& app, Group& view, std::string_view caption, float plateStretch) {
  const float top = app.screen.TOP;
  Image& plate =
      withId("pole", view.add<Image>(pictures::pole, Size{380, 120}, Vec2{CENTRE.x, top + 30}));
  // Only the plate's width is stretched; the caption is a separate node and keeps its shape and
  // full opacity.
  plate.xScale = plateStretch;
  plate.alpha = 0.5f;
  return withId("caption",
                view.add<Text>(app.font, caption, TextStyle{.size = 50, .color = textBlue},
                               Vec2{CENTRE.x, top + 40}));
}

Image& addLock(Group& group, Vec2 at, float side) {
  Image& lock = group.add<Image>(pictures::Lock, Size{side, side}, at);
  lock.name = "lock";
  return lock;
}

// The caller's gesture supplies the action. A resting scale other than 1 must also be set on the
// returned button.
Sprite& addBackButton(App& app, Group& view, Vec2 at, Gesture gesture) {
  Sprite& button = withId("btnBack", view.add<Sprite>(ButtonsSet, at, face::back));
  makeButton(app.sounds, button, std::move(gesture));
  return button;
}

Vec2 aboveBanner(const Screen& screen) { return {screen.LEFT + 100, screen.BOTTOM - 130}; }

}  // namespace pellmire
