#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/runner/controls.h"
#include "levels/layout.h"

namespace pellmire {

/// A control's picture with a caption, drawn into a course.
struct CourseHint {
  Txt caption = Txt::txtRunningJump;
  Control control = Control::jump;
  Vec2 at;
  bool captionBeside = false;  ///< Not above.
};

/// What a level's or a course's file holds: `key = value` lines, then placement lines. Blank lines
/// and lines that start with # are skipped.
struct LevelDefinition {
  Daytime typeLevel = Daytime::day;
  Size size;
  std::vector<Placement> layout;

  // A defence level's.
  int timeSpawn = 0;
  int lifeEXIT = 0;
  int GAVNO = 0;
  int slots = 0;
  SpawnList Monsters;  ///< Each `Monsters` line adds to it.

  // A course's.
  float zoom = 1;
  bool PARACHUTE = false;
  std::vector<Control> controls;
  std::optional<CourseHint> hint;
};

/// Throws Malformed, with the line's number before the reason: "12: unknown key z".
LevelDefinition parseLevel(std::string_view text, Mode mode);

std::filesystem::path levelPath(const Paths& paths, const Place& place);

/// Nothing, after one line in the log, if the file is missing or malformed.
std::optional<LevelDefinition> readLevel(App& app, const Place& place);

}  // namespace pellmire
