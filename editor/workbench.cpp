#include "editor/workbench.h"

#include <algorithm>
#include <cmath>

#include "core/objects/furniture.h"
#include "editor/tools.h"

namespace pellmire {
namespace {

/// An object that is let go above this line of the screen is deleted.
constexpr float deleteLine = 30;

/// The nearest centre of a cell, the smaller of two; 0 for a value far outside the level.
float snap(float value, float levelLength) {
  constexpr float cell = PlatformRow::pitch;
  constexpr float reach = 110;
  const float number = std::clamp(std::ceil(value / cell), 1.0f, std::round(levelLength / cell));
  const float centre = number * cell - cell / 2;
  return std::abs(centre - value) < reach ? centre : 0;
}

/// A touch belongs to what it was pressed on, wherever the finger goes.
bool holds(Touch& touch) {
  if (touch.phase == Phase::began) touch.takeFocus();
  return touch.focused();
}

void removePlaced(Node& object) {
  if (object.name == Name::vihod) object.as<Hatch>().parachute.remove();
  object.removeSelf();
}

}  // namespace

void Workbench::addHighlight() {
  highlight_ = level_.levelBox->add<Rectangle>(Size{400, 400}, white);
  highlight_->id = "Rect";
  highlight_->alpha = 0.5f;
  highlight_->visible = false;
}

bool Workbench::touchSKY(Touch& touch) {
  if (!holds(touch)) return false;
  Group& box = *level_.levelBox;
  if (touch.phase == Phase::began) {
    level_.move = false;
    boxAtPress_ = box.position();
  } else if (touch.phase == Phase::moved) {
    level_.move = true;
    box.moveTo(boxAtPress_ + touch.position - touch.start);
  } else if (!level_.move) {
    place(level_.toLevel(touch.position));
  }
  return true;
}

bool Workbench::objectTouch(Touch& touch) {
  if (!holds(touch)) return false;
  if (touch.phase == Phase::moved) drag(touch.target, touch.position);
  if (touch.over()) drop(touch.target, touch.position);
  return true;
}

void Workbench::place(Vec2 point) {
  const Tool& tool = *std::ranges::find(tools, level_.scene.tool, &Tool::object);
  const Vec2 at = tool.onGrid ? snapped(point) + *tool.onGrid : point;
  Placement placement = tool.places;
  placement.x = at.x;
  placement.y = at.y;
  placement.blocks = BLOCKS;
  if (placement.kind == Name::bridge) {
    runPlacement(level_, placement, *level_.levelBox);  // here it is terrain, and never for sale
  } else {
    runPlacement(level_, placement, *level_.scene.typeGame);
  }
}

void Workbench::drag(Node& object, Vec2 finger) {
  object.moveTo(level_.toLevel(finger));
  const float margin = object.name == Name::platform ? 400 : 150;
  highlight_->size = {object.size.width + margin, object.size.height + margin};
  highlight_->moveTo(object.position());
  highlight_->visible = true;
}

void Workbench::drop(Node& object, Vec2 finger) {
  highlight_->visible = false;
  if (object.name == Name::platform) object.moveTo(snapped(level_.toLevel(finger)));
  if (finger.y < deleteLine) removePlaced(object);
}

Vec2 Workbench::snapped(Vec2 point) const {
  return {snap(point.x, level_.bounds().width), snap(point.y, level_.bounds().height)};
}

}  // namespace pellmire
