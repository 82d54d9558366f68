/*
 * Builds the weapons, which a course reuses as its cannonball, mine and shield. `level.defence()`
 * chooses between the two forms, which differ in body, size or visibility. A thrown melon or anvil
 * gets no body here in a defence level, while the present, bubble and snowman have one from the
 * start.
 */
#include "core/objects/weapons.h"

#include "core/runner/contacts.h"

namespace pellmire {
namespace {

Missile& newMissile(Level& level, const Options& options, Name name, const Strip& strip) {
  auto& missile =
      newObject<Missile>(level, *options.group, name, nightTint::usual, strip, options.position());
  missile.setScale(options.xScale, options.yScale);
  missile.play();
  return missile;
}

}  // namespace

Missile& newWM(Level& level, const Options& options) {
  Missile& melon = newMissile(level, options, Name::wm, still(imageSheetObjects::watermelon));
  melon.rotation = level.RANDOM(360);
  if (!level.defence()) {
    // As a sensor the ball reports its contacts without bouncing off what it meets; `onContact`
    // passes them to the course's rules.
    level.physics.addBody(
        melon,
        {.type = BodyType::dynamic, .shape = Circle{30}, .sensor = true, .linearDamping = 100});
    melon.onContact = [&level, &melon](Node& other) { OTHERCollisionRunner(level, melon, other); };
  }
  return melon;
}

Missile& newAnvil(Level& level, const Options& options) {
  Missile& anvil = newMissile(level, options, Name::anvil, ThrowAnvilSet);
  anvil.rotation = level.RANDOM(180);
  return anvil;
}

Present& newPresent(Level& level, const Options& options) {
  auto& present = newPlaced<Present>(level, options, Name::present, nightTint::usual,
                                     imageSheetObjects::present, Size{100, 100});
  BodyOptions body{.density = 5, .friction = 0.3f, .angularDamping = 5};
  if (level.defence()) {
    present.setScale(options.xScale, options.yScale);
    body.type = BodyType::dynamic;
    body.filter = CollisionFilter;
  } else {
    present.setScale(1.3f);
    // Shown in the editor, where it has to be seen to be dragged, and hidden while the course is
    // played.
    present.visible = level.inEditor();
  }
  // Measured from the scale, so it must come after the scale is set. Scale 1 gives a box of 70 in
  // a picture of 100; the course's 1.3 gives 45.5 to a side, or 91.
  const Vec2 half = Vec2{present.xScale, present.yScale} * 35;
  body.shape = box(-half.x, -half.y, half.x, half.y);
  level.physics.addBody(present, body);
  return present;
}

Bubble& newBubble(Level& level, const Options& options) {
  auto& bubble = newObject<Bubble>(level, *options.group, Name::bubble, nightTint::usual,
                                   imageSheetObjects::bubble, Size{200, 200}, options.position());
  const auto lightChannel = [&] { return static_cast<std::uint8_t>(155 + level.app.RANDOM(100)); };
  // By day each bubble gets a pale colour of its own, its channels between 155 and 255. At night
  // this would overwrite the tint that `newObject` has just set.
  if (!level.night()) bubble.tint = {lightChannel(), lightChannel(), lightChannel()};
  // Starts 20 units wide and counts as `fullSize` from scale 1. The sensor's radius below comes
  // from the options instead, not from this 0.1.
  bubble.setScale(0.1f);
  addSensor(level, bubble, Circle{(level.defence() ? 50.0f : 100.0f) * options.xScale});
  return bubble;
}

Snowman& newSnowman(Level& level, const Options& options) {
  constexpr Circle reach{50};
  // Snowman and monsters both carry `CollisionFilter`, so their bodies pass through each other.
  // This separate sensor, which is given no such filter, is what feels the monsters.
  auto& sensor = newObject<SnowmanSensor>(level, *options.group, Name::snowmanShape,
                                          nightTint::none, reach.radius, white, options.position());
  sensor.visible = false;
  addSensor(level, sensor, reach);

  auto& snowman =
      newObject<Snowman>(level, *options.group, Name::snowman, nightTint::usual,
                         imageSheetObjects::snowman, Size{110, 140}, options.position());
  snowman.setScale(options.xScale, options.yScale);
  snowman.SnowmanShape = sensor;
  const Polygon outline{{-10, -50}, {10, -50}, {30, 20}, {20, 50}, {-20, 50}, {-30, 20}};
  level.physics.addBody(snowman, {.type = BodyType::dynamic,
                                  .shape = outline,
                                  .density = 13,
                                  .friction = 0.3f,
                                  .filter = CollisionFilter,
                                  .angularDamping = 5});
  return snowman;
}

}  // namespace pellmire
