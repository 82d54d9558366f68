#include "common/scene_names.h"

#include <fmt/core.h>

namespace pellmire {
namespace {

std::vector<Place> placesUpTo(Mode mode, int lastSeries) {
  std::vector<Place> places;
  for (int series = 1; series <= lastSeries; ++series) {
    for (int number = 1; number <= placesPerSeries(mode); ++number)
      places.push_back({mode, series, number});
  }
  return places;
}

}  // namespace

std::string_view toText(Mode mode) { return mode == Mode::defense ? "defense" : "runner"; }

std::string sceneName(const Place& place) {
  const std::string_view kind = place.mode == Mode::defense ? "level" : "runner";
  return fmt::format("{}_{}_{}", kind, place.series, place.number);
}

std::optional<Place> placeNamed(std::string_view name) {
  const bool defence = name.starts_with("level");
  for (const Place& place : defence ? placesUpTo(Mode::defense, worldCount)
                                    : placesUpTo(Mode::runner, runnerMonsterCount)) {
    if (sceneName(place) == name) return place;
  }
  return std::nullopt;
}

std::vector<Place> placesInEdition(Mode mode) {
  return placesUpTo(mode, mode == Mode::defense ? worldsInEdition : runnerMonstersInEdition);
}

std::vector<std::string> scenesInEdition(Mode mode) {
  std::vector<std::string> names;
  for (const Place& place : placesInEdition(mode)) names.push_back(sceneName(place));
  return names;
}

std::string gridOf(Mode mode) { return mode == Mode::defense ? "levels" : "levels_runner"; }

}  // namespace pellmire
