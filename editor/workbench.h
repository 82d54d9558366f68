#pragma once

#include "core/level.h"

namespace pellmire {

/// What a finger does to the level in the editor: pan it, and place, move and delete objects.
class Workbench {
 public:
  explicit Workbench(Level& level) : level_(level) {}

  int BLOCKS = 4;  ///< The length of the next platform.

  /// Builds what marks a dragged object, on top of the level as it is now.
  void addHighlight();

  /// A drag pans; a touch that has not moved at all places an object with the record's tool.
  bool touchSKY(Touch& touch);
  /// The object follows the finger, and is deleted if it is let go at the top of the screen.
  bool objectTouch(Touch& touch);

 private:
  void place(Vec2 point);
  void drag(Node& object, Vec2 finger);
  void drop(Node& object, Vec2 finger);
  Vec2 snapped(Vec2 point) const;

  Level& level_;
  Handle<> highlight_;
  Vec2 boxAtPress_;
};

}  // namespace pellmire
