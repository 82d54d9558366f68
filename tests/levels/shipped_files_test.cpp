/*
 * Checks the edition's level files both as text and as parsed layouts: placements must be written
 * back as they were read, platforms must lie on the grid, and defence levels must be walled in and
 * have a route. The fixture finds the files through a game's paths and gives out either the parsed
 * definition or the raw placement lines of the same file.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "levels/level_file.h"
#include "tests/game_at.h"
#include "tests/levels/routes.h"

namespace pellmire {
namespace {

class ShippedFiles : public testing::Test {
 protected:
  LevelDefinition read(const Place& place) {
    std::ostringstream text;
    text << open(place).rdbuf();
    return parseLevel(text.view(), place.mode);
  }

  std::vector<std::string> placementLines(const Place& place) {
    std::vector<std::string> lines;
    std::ifstream file = open(place);
    for (std::string line; std::getline(file, line);) {
      // Puts back the line end that getline takes off, because writePlacement ends its text with
      // one.
      if (line.find(" = objects.") != std::string::npos) lines.push_back(line + '\n');
    }
    return lines;
  }

 private:
  std::ifstream open(const Place& place) { return {levelPath(game_.app().paths, place)}; }

  Driver game_;
};

// Anchors lie at 50, 150, 250 and so on. The remainder is taken to the nearest multiple, so
// 249.9995 gives -0.0005 and passes, where fmod would give nearly 100.
bool onGrid(double anchor) { return std::abs(std::remainder(anchor - 50, 100)) < 0.001; }

bool hasBorderBlock(const LevelDefinition& level, int x, int y) {
  return std::ranges::any_of(level.layout, [&](const Placement& placed) {
    return placed.kind == Name::platform && placed.blocks == 1 && placed.plast == 0 &&
           std::lround(placed.x) == x && std::lround(placed.y) == y;
  });
}

// The reader refuses a layout without hatch or camp and drops a second one, so this also shows that
// each file has exactly one of both.
TEST_F(ShippedFiles, AreWrittenBackLineForLine) {
  for (const Mode mode : {Mode::defense, Mode::runner}) {
    for (const Place& place : placesInEdition(mode)) {
      SCOPED_TRACE(sceneName(place));
      std::vector<std::string> written;
      for (const Placement& placed : read(place).layout) {
        written.push_back(writePlacement(placed, mode));
      }
      EXPECT_THAT(written, testing::ContainerEq(placementLines(place)));
    }
  }
}

TEST_F(ShippedFiles, KeepTheirTerrainOnTheGrid) {
  for (const Mode mode : {Mode::defense, Mode::runner}) {
    for (const Place& place : placesInEdition(mode)) {
      for (const Placement& placed : read(place).layout) {
        EXPECT_TRUE(placed.kind != Name::platform || (onGrid(placed.x) && onGrid(placed.y)))
            << sceneName(place) << ": " << writePlacement(placed, mode);
      }
    }
  }
}

TEST_F(ShippedFiles, WallInEveryDefenceLevel) {
  for (const Place& place : placesInEdition(Mode::defense)) {
    const LevelDefinition level = read(place);
    for (const int x : {50, static_cast<int>(level.size.width) - 50}) {
      // A level 1600 wide and 900 high needs blocks at x 50 and 1550, for each y from 50 to 650;
      // the lowest stretch is left out.
      for (int y = 50; y <= static_cast<int>(level.size.height) - 250; y += 100) {
        EXPECT_TRUE(hasBorderBlock(level, x, y)) << sceneName(place) << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(ShippedFiles, HaveARouteForEveryDefenceLevel) {
  for (const Place& place : placesInEdition(Mode::defense)) {
    const std::vector<Route> routes = place.series == 1 ? routesOfWorld1() : routesOfWorld2();
    // Exactly one, so a level listed twice fails as well as one forgotten.
    EXPECT_EQ(std::ranges::count(routes, place.number, &Route::level), 1) << sceneName(place);
  }
}

}  // namespace
}  // namespace pellmire
