#pragma once

namespace pellmire {

// What the save files hold rows for, whether or not this edition has the levels.
constexpr int worldCount = 4;
constexpr int levelsPerWorld = 20;
constexpr int runnerMonsterCount = 17;
/// The runner table has a row for a fourth course, which no grid offers.
constexpr int courseRowsPerMonster = 4;

}  // namespace pellmire
