/*
 * Tries each series and number within the edition's limits and keeps the places whose file exists,
 * in ascending order; a gap in the numbers is skipped and does not end the search.
 */
#pragma once

#include <filesystem>
#include <vector>

#include "levels/level_file.h"

namespace pellmire {

/// The mode's levels or courses that have a file.
inline std::vector<Place> shippedPlaces(const Paths& paths, Mode mode) {
  const bool defence = mode == Mode::defense;
  std::vector<Place> places;
  for (int series = 1; series <= (defence ? worldsInEdition : runnerMonstersInEdition); ++series) {
    for (int number = 1; number <= (defence ? levelsPerWorld : coursesPerMonster); ++number) {
      const Place place{mode, series, number};
      if (std::filesystem::exists(levelPath(paths, place))) places.push_back(place);
    }
  }
  return places;
}

}  // namespace pellmire
