#pragma once

#include "common/vocabulary.h"

namespace pellmire {

/// The content area, which every screen shows whole.
constexpr float WIDTH = 960;
constexpr float HEIGHT = 640;
constexpr Vec2 CENTRE{WIDTH / 2, HEIGHT / 2};

/// The screen's edges and size in content units, the bars beyond the content area included.
struct Screen {
  explicit Screen(const Rect& view)
      : LEFT(view.left),
        TOP(view.top),
        RIGHT(view.right()),
        BOTTOM(view.bottom()),
        realWIDTH(view.width),
        realHEIGHT(view.height) {}

  float LEFT;
  float TOP;
  float RIGHT;
  float BOTTOM;
  float realWIDTH;
  float realHEIGHT;
};

}  // namespace pellmire
