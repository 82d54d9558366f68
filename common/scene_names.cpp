#include "common/scene_names.h"

#include <fmt/core.h>

namespace pellmire {

std::string_view toText(Mode mode) { return mode == Mode::defense ? "defense" : "runner"; }

std::string sceneName(const Place& place) {
  const std::string_view kind = place.mode == Mode::defense ? "level" : "runner";
  return fmt::format("{}_{}_{}", kind, place.series, place.number);
}

std::optional<Place> placeNamed(std::string_view name) {
  const bool defence = name.starts_with("level");
  const Mode mode = defence ? Mode::defense : Mode::runner;
  for (int series = 1; series <= (defence ? worldCount : runnerMonsterCount); ++series) {
    for (int number = 1; number <= (defence ? levelsPerWorld : coursesPerMonster); ++number) {
      if (const Place place{mode, series, number}; sceneName(place) == name) return place;
    }
  }
  return std::nullopt;
}

std::string gridOf(Mode mode) { return mode == Mode::defense ? "levels" : "levels_runner"; }

}  // namespace pellmire
