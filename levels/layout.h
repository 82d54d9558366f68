#pragma once

#include <string>
#include <string_view>

#include "core/level.h"
#include "core/names.h"

namespace pellmire {

/// A group of the level's world, under the name by which layouts know it.
struct Layer {
  std::string_view name;
  Handle<Group> Layers::*group;
};

namespace layers {
inline constexpr Layer box{"levelBox", &Layers::levelBox};
inline constexpr Layer other{"OtherGroup", &Layers::OtherGroup};
inline constexpr Layer objects{"ObjectsGroup", &Layers::ObjectsGroup};
inline constexpr Layer monsters{"MonsterGroup", &Layers::MonsterGroup};
inline constexpr Layer effects{"EffectsGroup", &Layers::EffectsGroup};
inline constexpr Layer weapons{"WeaponGroup", &Layers::WeaponGroup};
inline constexpr Layer health{"HealthGroup", &Layers::HealthGroup};
inline constexpr Layer arrows{"ArrowGroup", &Layers::ArrowGroup};
}  // namespace layers

/// One object of a layout, with its numbers as they are written. Its kind decides which of them
/// count, its constructor and its layer.
struct Placement {
  Name kind = Name::platform;
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double blocks = 1;
  double plast = 0;
  double alpha = 1;
  double SCALE = 1;
};

/// Whether the mode's layouts hold objects of this kind.
bool isPlaceable(Name kind, Mode mode);

/// Parses a placement line, or throws Malformed:
///
///     platform = objects.newPlatform({ x = 150, y = 450, blocks=5, plast=1, group =  levelBox })
Placement readPlacement(std::string_view text, Mode mode);

/// The line of a placeable kind, with its line feed.
std::string writePlacement(const Placement& placement, Mode mode);

/// Builds the object in the layer in which the mode's layouts keep it, or in `group`.
Node& runPlacement(Level& level, const Placement& placement, Mode mode);
Node& runPlacement(Level& level, const Placement& placement, Group& group);

}  // namespace pellmire
