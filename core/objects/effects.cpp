/*
 * Makes the short-lived effects and the health bars, and ends the effects tick by tick.
 * `updateEffects` picks a rule by the object's name and then casts, so a name has to match the
 * type it was made with. Animations go after their last frame, litter after its `life` runs out,
 * and digits once they have faded. Objects made in another group are out of this loop's reach, and
 * their maker has to end them.
 */
#include "core/objects/effects.h"

#include <algorithm>
#include <array>

#include "core/objects/monster.h"

namespace pellmire {
namespace {

// Serves as both the fade's target in `showPay` and the removal test in `updateEffects`. If the
// test were lower than the target, the digits would stay.
constexpr float fadedNumber = 0.3f;
constexpr float healthBarWidth = 50;

Animation& newAnimation(Level& level, Name name, const Strip& strip, Vec2 at,
                        Color atNight = nightTint::usual) {
  auto& animation = newObject<Animation>(level, *level.EffectsGroup, name, atNight, strip, at);
  animation.play();
  return animation;
}

// Removal comes a tick after the last frame is noticed, so that frame is still shown.
void updateAnimation(Animation& animation) {
  if (animation.KILL) return animation.removeSelf();
  animation.KILL = animation.onLastFrame();
}

void updateDropping(Level& level, Litter& dropping) {
  // The equality starts the tween just once although `life` keeps falling: a `life` of 90 starts
  // it on the 91st tick. The removal bound of 0.15 has to stay above the tween's final scale of
  // 0.1, or the dropping would never go.
  if (--dropping.life == -1) {
    level.schedule.tween(dropping, {.time = 300, .y = dropping.y - 100, .scale = 0.1f});
  }
  if (dropping.xScale < 0.15f) dropping.removeSelf();
}

// With a `life` of 40 the piece goes on the 41st tick, having lost 0.82 of its alpha.
void updateBridgePiece(Litter& piece) {
  piece.alpha -= 0.02f;
  if (--piece.life < 0) piece.removeSelf();
}

// Judges the bar's width out of 50, so red means below 40 per cent of full health and yellow below
// 70.
Color healthColor(float barWidth) {
  if (barWidth < 20) return {255, 0, 0};
  return barWidth < 35 ? Color{255, 255, 0} : Color{0, 255, 0};
}

}  // namespace

Animation& newStars(Level& level, Vec2 at) {
  Animation& stars = newAnimation(level, Name::stars, StarsSet, at);
  stars.setScale(1.5f);
  return stars;
}

Animation& newSplash(Level& level, Vec2 at) {
  return newAnimation(level, Name::splash, SplashSet, at);
}

Animation& newKapec(Level& level, Vec2 at) {
  return newAnimation(level, Name::kapec, KapecSet, at);
}

Animation& newSpawn(Level& level, Vec2 at) {
  return newAnimation(level, Name::spawn, SpawnSet, at);
}

Animation& newWeaponBoom(Level& level, const Node& weapon) {
  // A weapon other than `wm` gets the anvil's picture and sound.
  const bool melon = weapon.name == Name::wm;
  Animation& boom =
      newAnimation(level, Name::boom, melon ? WmBoomSet : AnvilBoomSet, weapon.position());
  boom.rotation = weapon.rotation;
  if (level.defence()) level.sounds.play(melon ? Sound::sndWMboom : Sound::sndAnvil);
  return boom;
}

Animation& newExplode(Level& level, Vec2 at, Name typeExplode) {
  const bool ice = typeExplode == Name::ICEexplode;
  Animation& blast =
      newAnimation(level, typeExplode, ice ? IceExplodeSet : ExplodeSet, at, nightTint::none);
  blast.rotation = level.RANDOM(180);
  level.schedule.tween(blast, {.time = 600, .scale = 2});
  if (level.defence()) {
    // A sensor reports touches without pushing anything, and the strong damping all but stops the
    // dynamic body from falling while the blast lasts.
    level.physics.addBody(
        blast,
        {.type = BodyType::dynamic, .shape = Circle{125}, .sensor = true, .linearDamping = 100});
  }
  level.sounds.play(Sound::sndExplode);
  if (ice) level.sounds.play(Sound::sndICEexplode);
  return blast;
}

Litter& newKusokMosta(Level& level, Vec2 at) {
  auto& piece = newObject<Litter>(level, *level.EffectsGroup, Name::KusokMosta, black,
                                  pictures::bridgePiece, Size{60, 42}, at);
  piece.setScale(1 + level.RANDOM(3) / 10);
  piece.life = 40;
  level.physics.addBody(piece, {.type = BodyType::dynamic,
                                .shape = box(piece.area()),
                                .sensor = true,
                                .density = 10,
                                .angularDamping = 5});
  return piece;
}

void burst(Level& level, Vec2 at) {
  newKapec(level, at);
  level.sounds.play(Sound::sndFart1);
  for (const float aim : {-300.0f, -100.0f, 0.0f, 100.0f, 300.0f}) {
    // `copysign` turns the random part outwards: -300 becomes -301 to -350, and 0 becomes 1 to 50.
    // Up is negative, so the lift is 1001 to 1200.
    const Vec2 force{aim + std::copysign(level.RANDOM(50), aim), -1000 - level.RANDOM(200)};
    toss(level, newKakashka(level, *level.EffectsGroup, at), force);
  }
}

void showPay(Level& level, Vec2 at, int pay) {
  // `pay` must not be negative, as a minus sign has no frame. A pay of 250 shows 2, 5 and 0, each
  // 50 units right of the one before.
  for (const char digit : std::to_string(pay)) {
    Sprite& number = newNumber(level, *level.EffectsGroup, at, digit - '0');
    level.schedule.tween(number, {.time = 1000, .y = at.y - 200, .alpha = fadedNumber});
    at.x += 50;
  }
}

void updateEffects(Level& level) {
  level.EffectsGroup->forEach([&](Node& effect) {
    switch (nameOf(effect)) {
      case Name::kapec:
      case Name::stars:
      case Name::spawn:
      case Name::splash:
      case Name::boom:
      case Name::explode:
      case Name::ICEexplode: updateAnimation(effect.as<Animation>()); break;
      case Name::number:
        if (effect.alpha <= fadedNumber) effect.removeSelf();
        break;
      case Name::kakashka:
        // Outside defence the countdown stands still while the level is not running.
        if (level.defence() || level.running()) updateDropping(level, effect.as<Litter>());
        break;
      case Name::KusokMosta: updateBridgePiece(effect.as<Litter>()); break;
      case Name::GravityChanger: effect.as<Sprite>().setPlaying(level.running()); break;
      default: break;
    }
  });
}

Sprite& newNumber(Level& level, Group& group, Vec2 at, int digit) {
  // Frames count from 1, so digit 0 is frame 1.
  return newObject<Sprite>(level, group, Name::number, nightTint::usual, NumbersSet, at, digit + 1);
}

Litter& newKakashka(Level& level, Group& group, Vec2 at) {
  auto& dropping = newObject<Litter>(level, group, Name::kakashka, black,
                                     imageSheetObjects::dropping, Size{35, 50}, at);
  dropping.setScale(1 + level.RANDOM(5) / 10);
  dropping.rotation = level.RANDOM(360);
  dropping.life = 80 + level.app.RANDOM(20);

  Polygon outline{{-10.9f, -1.2f}, {-9.5f, -11}, {-2.5f, -17}, {7.5f, -15},
                  {11.5f, 11},     {2.5f, 17},   {-9.5f, 11}};
  // The outline is drawn for scale 1, so the scale has to be set before this step. At 1.5 the
  // corner (11.5, 11) becomes (17.25, 16.5).
  for (Vec2& corner : outline) corner = corner * dropping.xScale;
  level.physics.addBody(dropping, {.type = BodyType::dynamic,
                                   .shape = outline,
                                   .density = 10,
                                   .filter = CollisionFilter,
                                   .angularDamping = 5});
  return dropping;
}

void toss(Level& level, Litter& litter, Vec2 force) {
  // The litter must already have a body. The torque, 601 to 900, takes its sign from the sideways
  // force.
  litter.body()->applyForce(force);
  litter.body()->applyTorque(std::copysign(600 + level.RANDOM(300), force.x));
}

Parachute& newParachute(Level& level, Group& group, Vec2 at) {
  return newObject<Parachute>(level, group, Name::parachute, nightTint::usual,
                              imageSheetObjects::parachute, Size{200, 180}, at);
}

Image& newIce(Level& level, const Monster& monster) {
  const Size size{monster.size.width + 20, monster.size.height + 30};
  // Placed once, 20 wider and 30 taller than the monster. It lies in `MonsterGroup`, so
  // `updateEffects` does not end it.
  auto& ice = newObject<Image>(level, *level.MonsterGroup, Name::ice, grey(180),
                               imageSheetObjects::ice, size, monster.position());
  ice.alpha = level.night() ? 0.7f : 0.6f;
  return ice;
}

void newHealthBar(Level& level, Monster& monster) {
  monster.PolosaFon = level.HealthGroup->add<Rectangle>(Size{healthBarWidth + 4, 9}, black);
  monster.PolosaLife = level.HealthGroup->add<Rectangle>(Size{healthBarWidth, 5}, white);
  monster.PolosaFon->id = "PolosaFon";
  monster.PolosaLife->id = "PolosaLife";
  // With the left end as anchor, the life bar shrinks from the right. The background, added first
  // to lie beneath, is 4 wider and so shows a border of 2 at each end.
  monster.PolosaFon->anchor = monster.PolosaLife->anchor = anchors::centreLeft;
  updateHealthBar(monster);
}

void updateHealthBar(Monster& monster) {
  // At 30 per cent health the width is 15. The floor of 3 leaves a red stub even at zero or
  // negative health.
  const float width = std::max(monster.health / monster.kind.MAXhealth * healthBarWidth, 3.0f);
  monster.PolosaFon->moveTo(monster.position() - Vec2{27, 80});
  monster.PolosaLife->moveTo(monster.position() - Vec2{25, 80});
  monster.PolosaLife->size.width = width;
  monster.PolosaLife->tint = healthColor(width);
}

}  // namespace pellmire
