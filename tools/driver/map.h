#pragma once

#include <deque>
#include <limits>
#include <string>

#include "core/level.h"
#include "engine/draw_list.h"

namespace pellmire {

/// A part of a level's width, in level units.
struct Stretch {
  float left = 0;
  float right = std::numeric_limits<float>::infinity();
};

/// A level seen whole, between rulers, with its bodies outlined and what play hides shown. A long
/// one is cut into rows, one below the other.
class Map {
 public:
  /// Leaves the level as it was. Throws if nothing of it lies in the stretch.
  Map(Level& level, Stretch stretch);

  /// In pixels; valid until the level changes.
  const DrawList& picture() const { return list_; }

 private:
  void drawRow(const Rect& part, Vec2 corner);
  void drawRulers(const Rect& part, const Transform& toPixels);
  void drawLabel(int value, Vec2 centre);

  Level& level_;
  float scale_ = 1;
  DrawList list_;
  std::deque<std::string> labels_;
};

}  // namespace pellmire
