#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/shape.h"

namespace pellmire {

constexpr int coursesPerMonster = 3;

/// How far this edition's levels and courses go.
constexpr int worldsInEdition = 2;
constexpr int runnerMonstersInEdition = 8;

enum class Mode { defense, runner };

std::string_view toText(Mode mode);

constexpr int placesPerSeries(Mode mode) {
  return mode == Mode::defense ? levelsPerWorld : coursesPerMonster;
}

/// Which defence level or runner course.
struct Place {
  Mode mode = Mode::defense;
  int series = 1;  ///< The world of a level; the monster of a course.
  int number = 1;

  friend bool operator==(const Place&, const Place&) = default;
};

/// "level_1_5", "runner_3_2".
std::string sceneName(const Place& place);
/// The place that a scene name stands for, whether or not this edition has it.
std::optional<Place> placeNamed(std::string_view name);

/// This edition's levels or courses, in order, and their names.
std::vector<Place> placesInEdition(Mode mode);
std::vector<std::string> scenesInEdition(Mode mode);

/// The name of the scene on which the mode's levels are chosen.
std::string gridOf(Mode mode);

}  // namespace pellmire
