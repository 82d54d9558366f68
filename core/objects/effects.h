#pragma once

#include "core/objects/options.h"

namespace pellmire {

/// A strip that plays once.
struct Animation : Sprite {
  using Sprite::Sprite;

  bool KILL = false;  ///< It has shown its last frame.
};

/// A dropping or a piece of a bridge.
struct Litter : Image {
  using Image::Image;

  int life = 0;  ///< Ticks until it goes.
};

struct Parachute : Image {
  using Image::Image;

  bool KILL = false;  ///< Its hatch has landed.
};

// These are made in `EffectsGroup`, where `updateEffects` ends them.

/// The sparkles.
Animation& newStars(Level& level, Vec2 at);
Animation& newSplash(Level& level, Vec2 at);
/// The death puff.
Animation& newKapec(Level& level, Vec2 at);
/// The flash of a summons.
Animation& newSpawn(Level& level, Vec2 at);
/// The impact of a watermelon or an anvil, where it is and turned as it is.
Animation& newWeaponBoom(Level& level, const Node& weapon);
/// `typeExplode` is `explode` or `ICEexplode`. In a defence level it is also the blast zone.
Animation& newExplode(Level& level, Vec2 at, Name typeExplode);
/// A piece of a bridge.
Litter& newKusokMosta(Level& level, Vec2 at);

/// A puff, a rude noise and five droppings.
void burst(Level& level, Vec2 at);
/// A killed monster's pay, in digits that rise and fade.
void showPay(Level& level, Vec2 at, int pay);

/// One tick of everything in `EffectsGroup`.
void updateEffects(Level& level);

// These stay until their maker or the level's end removes them.

/// One digit.
Sprite& newNumber(Level& level, Group& group, Vec2 at, int digit);
/// A dropping.
Litter& newKakashka(Level& level, Group& group, Vec2 at);
/// Pushes a piece of litter and spins it the way it flies.
void toss(Level& level, Litter& litter, Vec2 force);

Parachute& newParachute(Level& level, Group& group, Vec2 at);
Image& newIce(Level& level, const Monster& monster);

void newHealthBar(Level& level, Monster& monster);
void updateHealthBar(Monster& monster);

}  // namespace pellmire
