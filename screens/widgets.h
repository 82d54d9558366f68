#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/app.h"
#include "common/button.h"
#include "core/pictures.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "screens/pictures.h"

namespace pellmire {

template <class T>
T& withId(std::string id, T& widget) {
  widget.id = std::move(id);
  return widget;
}

/// Covers the whole screen, the bars beyond the content area included.
Image& addBackground(Group& view, const Screen& screen, Picture picture = pictures::bkg);

/// The screen's caption on a faint plate at its top edge.
Text& addCaption(App& app, Group& view, std::string_view caption, float plateStretch = 1);

Image& addLock(Group& group, Vec2 at, float side = 90);

Sprite& addBackButton(App& app, Group& view, Vec2 at, Gesture gesture);
/// The back button's usual place: bottom left, clear of the banner.
Vec2 aboveBanner(const Screen& screen);

}  // namespace pellmire
