#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/scene_names.h"
#include "core/objects/kinds.h"
#include "core/objects/weapon_kinds.h"
#include "engine/node.h"
#include "engine/schedule.h"
#include "saves/settings.h"

namespace pellmire {

struct Monster;

/// Who is building: the editor's objects can be dragged and none is hidden; only a level's monsters
/// have contact rules and health bars.
enum class Builder { level, editor, menu, levels_runner };

constexpr std::string_view toText(Builder builder) {
  constexpr std::array texts{"level", "editor", "menu", "levels_runner"};
  return texts[static_cast<std::size_t>(builder)];
}

enum class Play { running = 0, paused = 1, over = 2 };

enum class Spawning { running = 0, paused = 1, usedUp = 2 };

/// One entry for each spawn tick; an empty one, "ZERO", spawns nothing.
using SpawnList = std::vector<std::optional<Kind>>;

struct DefenceRecord {
  int GAVNO = 0;  ///< The money.
  int lifeEXIT = 0;
  int MAXlifeEXIT = 0;
  int NO_SHOOT = 0;            ///< Ticks until the next weapon may be used.
  Weapon object = Weapon::wm;  ///< The chosen weapon.

  SpawnList Monsters;
  int MonsterID = 1;   ///< The number of the list's next entry.
  int MonsterNUM = 0;  ///< Monsters still to come out of the hatch.
  int timeSpawn = 0;   ///< Milliseconds from one spawn tick to the next.
  Timer spawnTimer;
  Spawning pauseSpawn = Spawning::running;

  /// This level's weapons used and monsters gone, by the total that each is added to.
  std::map<Setting, int> counters;

  int MonsterMAX() const { return static_cast<int>(Monsters.size()); }
};

struct RunnerRecord {
  int MONSTER_NUM = 0;
  Handle<Monster> MONSTER;  ///< From its release until its death.
  float MonsterSpeed = 8;   ///< Units a tick.
  bool PARACHUTE = false;
  int PRESS = 0;  ///< Counts up while jump is held; from `gliding` on the parachute is open.
  float targetSCALE = 0;  ///< The zoom to ease to; 0 for none.

  /// Piles and coins: on the course, and collected.
  int AllKAKA = 0;
  int AllMEDAL = 0;
  int countKAKA = 0;
  int countMEDAL = 0;

  static constexpr int gliding = 10;

  Kind MONSTER_TYPE() const { return static_cast<Kind>(MONSTER_NUM); }
};

/// The state of the level or course being played.
struct Record : DefenceRecord, RunnerRecord {
  explicit Record(Builder builder, std::optional<Mode> mode = {}) : name(builder), typeGame(mode) {}

  Builder name;
  std::optional<Mode> typeGame;
  Daytime typeLevel = Daytime::day;
  int WORLD = 1;
  int LEVEL = 0;

  Play PAUSE = Play::paused;
  /// -1 while the opening window is open, 0 in play, 1 to 5 in the first level's tutorial; none
  /// where nothing is played.
  std::optional<int> INTRO;
  /// During a defence level's opening the player can neither pan, shoot nor pause.
  bool NO_MOVE_SCREEN = false;
  bool OKNO = false;      ///< A menu's dialog is open.
  Handle<> target;        ///< What the camera moves to.
  std::string ROOM_LOAD;  ///< The scene to open after this one.
  std::string_view tool;  ///< In the editor, the chosen kind of its palette.

  Place place() const {
    return typeGame == Mode::runner ? Place{Mode::runner, MONSTER_NUM, LEVEL}
                                    : Place{Mode::defense, WORLD, LEVEL};
  }
};

}  // namespace pellmire
