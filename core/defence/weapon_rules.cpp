/*
 * Places the chosen weapon where the player taps and runs it until it is gone. useWeapon checks
 * the cool-down, the money and the place before it makes anything, then counts the use and takes
 * the price. From then on updateWeapons moves each object by its name. Contacts and touches do not
 * finish a weapon's course themselves except when a missile hits; they set `KILL` or `BOOM`, which
 * the update here reads.
 */
#include "core/defence/weapon_rules.h"

#include "core/camera.h"
#include "core/objects/effects.h"
#include "core/objects/weapons.h"

namespace pellmire {
namespace {

constexpr int coolDownTicks = 10;
constexpr float flightTicks = 20;

/// Things that fall must start clear of the side walls and the ground.
bool mayBePlaced(const Level& level, Weapon weapon, Vec2 at) {
  if (weapon != Weapon::present && weapon != Weapon::snowman) return true;
  const Rect area = level.bounds();
  return at.x > area.left + 50 && at.x < area.right() - 50 && at.y < area.bottom() - 220;
}

void throwUp(Level& level, Missile& missile) {
  // The aimed height must be saved before `y` is moved to the screen's bottom edge. With the
  // bottom at 620 and the aim at 220, the speed is 400 / 20 = 20 a tick.
  missile.targetY = missile.y;
  missile.y = level.toLevel({0, level.screen.BOTTOM}).y;
  missile.speed = (missile.y - missile.targetY) / flightTicks;
  level.sounds.play(Sound::sndThrow);
}

/// A press stops a bubble's growth, and its release pops it.
void touchBubble(Level& level, Bubble& bubble) {
  makeLevelButton(level, bubble,
                  {.look = {},
                   .reach = Gesture::anywhere,
                   .click = {},
                   .cancelActs = true,
                   .enabled = [&level] { return level.running(); },
                   .onPress = [&bubble] { bubble.setScale(1.2f); },
                   .action = [&bubble] { bubble.KILL = Bubble::popping; }});
}

void makeWeapon(Level& level, Weapon weapon, Vec2 at) {
  Options options{.x = at.x, .y = at.y, .group = level.WeaponGroup};
  switch (weapon) {
    case Weapon::wm:
      options.xScale = options.yScale = 1.5f;
      throwUp(level, newWM(level, options));
      break;
    case Weapon::anvil: throwUp(level, newAnvil(level, options)); break;
    case Weapon::bubble: touchBubble(level, newBubble(level, options)); break;
    case Weapon::snowman: newSnowman(level, options); break;
    case Weapon::present: newPresent(level, options); break;
    case Weapon::bridge: break;
  }
}

void grow(Node& object, float step) { object.setScale(object.xScale + step, object.yScale + step); }

void updatePresent(Level& level, Present& present) {
  if (--present.counter > 0) {
    // It grows at counts 40 to 21, by 0.1 in all, and shrinks at the others; at 0 it explodes.
    const bool swelling = present.counter > 20 && present.counter <= 40;
    return grow(present, swelling ? 0.005f : -0.005f);
  }
  newExplode(level, present.position(), Name::explode);
  present.removeSelf();
}

/// It catches only while it grows; then it rises out of the level.
void updateBubble(Level& level, Bubble& bubble) {
  // The higher mark is tested first, because a popping bubble would pass the swelling test as
  // well.
  if (bubble.KILL >= Bubble::popping) {
    level.sounds.play(Sound::sndBubble);
    bubble.removeSelf();
  } else if (bubble.KILL >= Bubble::swelling) {
    bubble.KILL += 0.1f;
    grow(bubble, 0.03f);
  } else if (!bubble.fullSize()) {
    grow(bubble, 0.1f);
  } else {
    // Without a body it meets no more monsters; one already caught rises at the same 10 a tick in
    // walkOrRide.
    bubble.removeBody();
    bubble.y -= 10;
    const Rect area = level.bounds();
    // The area reaches 150 above the level, so the bubble is well past the top before it goes.
    if (!Rect{0, -150, area.width, area.height + 150}.contains(bubble.position()))
      bubble.removeSelf();
  }
}

void updateSnowman(Level& level, Snowman& snowman) {
  // The sensor is an object of its own, so it has to be brought along each tick.
  snowman.SnowmanShape->moveTo(snowman.position());
  if (!snowman.SnowmanShape->BOOM) return;
  grow(snowman, -0.01f);
  // After the trigger it shrinks by 0.01 a tick; from scale 1 that delays the blast by about 20
  // ticks.
  if (snowman.xScale >= 0.8f) return;
  newExplode(level, snowman.position(), Name::ICEexplode);
  // The sensor is reached through the snowman, so it is removed first.
  snowman.SnowmanShape.remove();
  snowman.removeSelf();
}

/// It hits only where it was aimed, as a sensor that lasts one tick.
void updateMissile(Level& level, Missile& missile) {
  // The sensor was added in the tick before, so contacts have had their one chance.
  if (missile.KILL) return missile.removeSelf();
  // Within half a step, so that rounding never adds a tick to the flight.
  if (missile.y <= missile.targetY + std::max(missile.speed / 2, 0.0f)) {
    newWeaponBoom(level, missile);
    missile.KILL = true;
    // In flight the missile has no sensor from here, so it passes over monsters on its way.
    addSensor(level, missile, Circle{25});
    return;
  }
  const bool melon = missile.name == Name::wm;
  missile.y -= missile.speed;
  missile.rotation += melon ? missile.speed : missile.speed / 2;
  // Over 20 ticks a `wm` goes from 1.5 to about 0.57, as if flying away from the viewer.
  grow(missile, melon ? -0.7f / 15 : -0.025f);
}

}  // namespace

void useWeapon(Level& level, Vec2 at) {
  Record& scene = level.scene;
  // A tap during the cool-down is dropped without the sound that a refused one makes.
  if (scene.NO_SHOOT > 0) return;
  if (!level.affords(scene.object) || !mayBePlaced(level, scene.object, at)) {
    return level.sounds.play(Sound::sndGudok);
  }
  makeWeapon(level, scene.object, at);
  const WeaponKind& weapon = weaponKind(scene.object);
  if (weapon.uses) ++scene.counters[*weapon.uses];
  scene.GAVNO -= weapon.price;
  // Counted down by enterFrame, so the next use is possible ten ticks later.
  scene.NO_SHOOT = coolDownTicks;
}

void updateWeapons(Level& level) {
  level.WeaponGroup->forEach([&](Node& weapon) {
    switch (nameOf(weapon)) {
      case Name::present: return updatePresent(level, weapon.as<Present>());
      case Name::bubble: return updateBubble(level, weapon.as<Bubble>());
      case Name::snowman: return updateSnowman(level, weapon.as<Snowman>());
      case Name::wm:
      case Name::anvil: return updateMissile(level, weapon.as<Missile>());
      default: return;
    }
  });
}

}  // namespace pellmire
