#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/picture.h"
#include "engine/platform.h"

namespace engine {

/// One thing to draw: a motif stretched over `area`, which `transform` takes to the screen's
/// content coordinates.
struct DrawCommand {
  /// The area filled from `color` at its top to `bottom`.
  struct Fill {
    Color bottom;
  };
  /// The ellipse inside the area.
  struct Disc {};
  /// A hairline from the area's top left to its bottom right corner.
  struct Line {};
  /// One line of text, as wide as the area, with its capitals centred in the area's height.
  struct Lettering {
    std::string_view text;
    float size = 0;
    std::optional<Color> outline;
    Weight weight = Weight::bold;
  };
  /// Confines the commands that follow to the area.
  struct Clip {};

  std::variant<Picture, Fill, Disc, Line, Lettering, Clip> motif;
  Rect area;
  Transform transform;
  Color color = white;  ///< Multiplies a picture.
  float alpha = 1;
};

/// One frame, bottom to top, on black. It refers to the display tree's texts, so it is valid
/// until the tree changes.
struct DrawList {
  Rect view;  ///< What the screen shows; nothing wholly outside it is listed.
  std::vector<DrawCommand> commands;
};

}  // namespace engine
