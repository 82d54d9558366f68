#pragma once

#include "common/app.h"
#include "common/scene_names.h"
#include "engine/shapes.h"

namespace pellmire {

/// A cell of the level grid or the course grid.
Image& addCell(Group& grid, int number, Vec2 at);

/// The yellow number of a level or a course, with its shadow.
void addNumber(App& app, Group& group, int number, Vec2 at, float size);

/// Goes to the level or course through the loading scene.
void startPlace(App& app, const Place& place);

}  // namespace pellmire
