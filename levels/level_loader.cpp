/*
 * Reads the place's file and moves its definition into a new scene: a course for the runner mode,
 * a defence for the other; a null pointer if unreadable.
 */
#include "levels/level_loader.h"

#include <utility>

#include "levels/defence/defence_scene.h"
#include "levels/runner/course_scene.h"

namespace pellmire {

std::unique_ptr<Scene> loadLevel(App& app, const Place& place) {
  std::optional<LevelDefinition> definition = readLevel(app, place);
  if (!definition) return nullptr;
  if (place.mode == Mode::runner)
    return std::make_unique<CourseScene>(app, place, std::move(*definition));
  return std::make_unique<DefenceScene>(app, place, std::move(*definition));
}

}  // namespace pellmire
