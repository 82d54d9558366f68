#pragma once

#include <string_view>
#include <vector>

namespace pellmire {

/// A stretch of terrain on which a monster has to set foot.
struct Checkpoint {
  enum class Side { top, underside, ground };

  Side side;
  float row;  ///< The y of the platform row's anchor.
  float left;
  float right;
};

/// On top of a row, or of a bridge in it.
constexpr Checkpoint on(float row, float left, float right) {
  return {Checkpoint::Side::top, row, left, right};
}

/// Upside down beneath a row.
constexpr Checkpoint under(float row, float left, float right) {
  return {Checkpoint::Side::underside, row, left, right};
}

constexpr Checkpoint ground(float left, float right) {
  return {Checkpoint::Side::ground, 0, left, right};
}

/// One way from the hatch to the camp. A monster keeps to it if it reaches every checkpoint in
/// turn and never falls back to an earlier one.
struct Way {
  std::vector<Checkpoint> checkpoints;
  std::string_view name = "the way";
  /// The bridges that decide whether it is open, numbered from 1 in the order of the level's file.
  std::vector<int> built{};
  std::vector<int> unbuilt{};
};

/// Every monster has to keep to one of the open ways, and each of those has to be taken by every
/// kind in the spawn list.
struct Route {
  int level;
  std::vector<Way> ways;
};

std::vector<Route> routesOfWorld1();
std::vector<Route> routesOfWorld2();

}  // namespace pellmire
