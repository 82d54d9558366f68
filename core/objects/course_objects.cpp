/*
 * Makes the objects of a runner's course and gives them the bodies and sensors through which
 * contacts are felt. The usual path is to place the object from its options, set its look, then
 * attach the shape. The punch and the parachute differ: they are made at a given point and get no
 * body. Several shapes are plain numbers, so a new picture size or scale does not change them.
 */
#include "core/objects/course_objects.h"

#include "core/runner/contacts.h"

namespace pellmire {
namespace {

Color plankColor(int world) {
  if (world == 2) return {240, 200, 10};
  return world == 4 ? grey(100) : white;
}

/// The wider the view that a sensor asks for, the greener it is.
Color zoomSensorColor(double scale) {
  // The bounds are strict: 0.7 already gives yellow, and 0.85 gives red.
  if (scale < 0.7) return {0, 200, 0};
  return scale < 0.85 ? Color{200, 200, 0} : Color{200, 0, 0};
}

}  // namespace

Pile& newKakashkaRunner(Level& level, const Options& options) {
  auto& pile = newPlaced<Pile>(level, options, Name::kakashkaRunner, black,
                               imageSheetObjects::dropping, Size{35, 50});
  pile.setScale(2);
  // At scale 2 the picture is 70 by 100 but the sensor 52 by 72, so brushing the picture's edge
  // does not collect the pile.
  addSensor(level, pile, box(-26, -36, 26, 36));
  return pile;
}

Sprite& newCoin(Level& level, const Options& options) {
  auto& coin = newPlaced<Sprite>(level, options, Name::coin, nightTint::usual, CoinSet);
  coin.setScale(options.xScale, options.yScale);
  coin.play();
  // The reach is scaled by hand: a coin at 0.5 is felt up to 40 units from its centre.
  const Vec2 half = Vec2{options.xScale, options.yScale} * 80;
  addSensor(level, coin, box(-half.x, -half.y, half.x, half.y));
  return coin;
}

Image& newPiki(Level& level, const Options& options) {
  auto& spikes =
      newPlaced<Image>(level, options, Name::piki, nightTint::usual, pictures::piki, Size{75, 100});
  spikes.rotation = options.rotation;
  addSensor(level, spikes, box(-25, -30, 20, 30));
  return spikes;
}

Image& newKoluchka(Level& level, const Options& options) {
  auto& ball = newPlaced<Image>(level, options, Name::koluchka, nightTint::usual,
                                pictures::koluchka, Size{100, 100});
  ball.setScale(options.xScale, options.yScale);
  // The ball starts hidden in a level, so other code has to show it. The circle below has radius
  // 50 whatever the scale.
  ball.visible = level.inEditor();
  level.physics.addBody(ball, {.type = BodyType::dynamic, .shape = Circle{50}, .bounce = 0.2f});
  return ball;
}

Sprite& newCrush(Level& level, const Options& options) {
  auto& plank = newPlaced<Sprite>(level, options, Name::crush, nightTint::usual, CrushSet);
  plank.setScale(options.xScale, options.yScale);
  // The world's colour is for the day alone; without the test it would replace the tint meant for
  // the night.
  if (!level.night()) plank.tint = plankColor(level.scene.WORLD);
  level.physics.addBody(plank, {.shape = box(-100, -12, 100, 12)});
  return plank;
}

Cannon& newCannon(Level& level, const Options& options) {
  auto& cannon = newPlaced<Cannon>(level, options, Name::cannon, nightTint::darker, CannonSet);
  cannon.setScale(options.xScale, options.yScale);
  level.physics.addBody(cannon, {.shape = box(-68, -30, 68, 50)});
  return cannon;
}

Bird& newBadBird(Level& level, const Options& options) {
  auto& bird = newPlaced<Bird>(level, options, Name::BadBird, nightTint::usual, BadBirdSet);
  bird.xScale = options.xScale;
  // A random first frame keeps several birds from flapping in step.
  bird.setFrame(level.app.RANDOM(BadBirdSet.frames));
  addSensor(level, bird, Circle{65});
  // The handler refers to the level and the bird without owning them. It is stored in the bird
  // itself, so it is the level that has to outlive it.
  bird.onContact = [&level, &bird](Node& other) { OTHERCollisionRunner(level, bird, other); };
  return bird;
}

ZoomSensor& newSensorScale(Level& level, const Options& options) {
  auto& sensor = newPlaced<ZoomSensor>(level, options, Name::SensorScale, nightTint::none,
                                       Size{30, 300}, zoomSensorColor(options.SCALE));
  sensor.SCALE = options.SCALE;
  sensor.visible = level.inEditor();
  addSensor(level, sensor, box(sensor.area()));
  return sensor;
}

Disc& newSensorLetitMonster(Level& level, const Options& options) {
  // One circle sizes both the disc and the sensor, so what the editor shows is what is felt.
  constexpr Circle reach{25};
  auto& sensor = newPlaced<Disc>(level, options, Name::SensorLetit, nightTint::none, reach.radius,
                                 Color{0, 0, 200});
  sensor.visible = level.inEditor();
  addSensor(level, sensor, reach);
  return sensor;
}

Sprite& newPunch(Level& level, Vec2 at) {
  auto& punch =
      newObject<Sprite>(level, *level.ObjectsGroup, Name::punch, nightTint::usual, PunchSet, at);
  punch.play();
  return punch;
}

// Comes back hidden, so the caller has to show it when it opens.
Image& newParachuteRunner(Level& level, Vec2 at) {
  auto& parachute = newObject<Image>(level, *level.ObjectsGroup, Name::parachute, nightTint::usual,
                                     pictures::runnerParachute, Size{180, 160}, at);
  parachute.visible = false;
  return parachute;
}

}  // namespace pellmire
