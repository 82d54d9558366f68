#pragma once

#include <string_view>

#include "common/vocabulary.h"
#include "engine/node.h"

namespace pellmire {

/// The kinds of game object, on which the frame loops and the contact rules dispatch. All monsters
/// share one, and print as their own kind.
enum class Name {
  none,
  cloud,
  mount,
  wall,
  ground,
  platform,
  bridge,
  Faster,
  GravityChanger,
  exit,
  ucaz,
  left,
  right,
  leftUp,
  rightUp,
  leftUpBoxer,
  rightUpBoxer,
  snowmanShape,
  btnWeapon,
  buy,
  buyOFF,
  panel,
  arrowHelp,
  rays,
  crush,
  monster,
  wm,
  bubble,
  snowman,
  present,
  anvil,
  punch,
  number,
  star,
  KusokMosta,
  kakashka,
  parachute,
  boom,
  stars,
  splash,
  kapec,
  paper,
  spawn,
  explode,
  ICEexplode,
  ice,
  kakashkaRunner,
  vihod,
  vihodOFF,
  piki,
  koluchka,
  cannon,
  BadBird,
  coin,
  Star,
  SensorScale,
  SensorLetit,
  IcoKaka
};

std::string_view toText(Name name);

/// The family that a kind belongs to: "monster", "weapon", "effect" and so on, or none.
std::string_view typeOf(Name name);

inline Name nameOf(const Node& object) { return object.name.as<Name>(); }

}  // namespace pellmire
