/*
 * Steps a world of simple bodies and measures where their objects end up: the length of throws,
 * the rate of falls, resting heights and the order of contacts. The fixture owns a view, a world
 * and level ground, and its helpers add objects to both view and world. Tests move objects or push
 * bodies, call step() and read positions back from the objects. Since y grows downwards, a rise
 * shows as a smaller y.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/group.h"

namespace engine {
namespace {

struct Walker {
  const char* name;
  Size frame;
  Vec2 inset;
  float speed;
  // Scales the force of a throw and is not passed to the body, which gets a density instead.
  float mass;
  float massRunner;
};

constexpr Walker mushroom{"mushroom", {90, 100}, {10, 3}, 1.5f, 18, 18};
constexpr Walker turtle{"turtle", {70, 110}, {10, 0}, 1.3f, 16, 16};
constexpr Walker egik{"egik", {130, 100}, {15, 5}, 2.8f, 25, 28};
constexpr Walker anubis{"anubis", {110, 150}, {10, 4}, 1.8f, 35, 38};

struct Gait {
  float stride;             ///< Units a tick.
  float speedLimit = 1e6f;  ///< Of the body, sideways.
};

constexpr Gait running{.stride = 8, .speedLimit = 100};

/// A world with level ground whose top is at y = 0.
class Physics : public testing::Test {
 protected:
  Node& add(Vec2 at, const BodyOptions& options) {
    Node& object = view.add<Node>();
    object.moveTo(at);
    world.addBody(object, options);
    return object;
  }

  Node& addBall(Vec2 at, bool sensor = false) {
    return add(at, {.type = BodyType::dynamic, .shape = Circle{30}, .sensor = sensor});
  }

  /// It has stood on the ground for long enough to fall asleep.
  Node& addStanding(const Walker& walker) {
    const Vec2 half = Vec2{walker.frame.width, walker.frame.height} / 2;
    // For the mushroom, half is (45, 50) and foot (35, 47), so the centre goes to y = -47 and the
    // lower edge of the triangle rests on the ground at 0.
    const Vec2 foot = half - walker.inset;
    Node& monster = add({0, -foot.y}, {.type = BodyType::dynamic,
                                       .shape = Polygon{{0, -half.y}, foot, {-foot.x, foot.y}},
                                       .density = 10,
                                       .angularDamping = 5});
    step(60);
    return monster;
  }

  void step(int ticks = 1) {
    for (; ticks > 0; --ticks) world.step();
  }

  Vec2 wayInOneStep(const Node& object) {
    const Vec2 before = object.position();
    step();
    return object.position() - before;
  }

  /// `figures` are the length and the rise of the flight.
  void expectThrow(const Walker& walker, Vec2 force, Gait gait, Vec2 figures) {
    Node& monster = addStanding(walker);
    const Vec2 start = monster.position();
    float top = start.y;
    monster.body()->applyForce(force);
    // The first step must come before the test of height, for the monster starts at rest at
    // start.y. The force has to wake the sleeping body, or the loop ends after one step with no
    // rise.
    do {
      monster.x += gait.stride;
      step();
      const Vec2 velocity = monster.body()->velocity();
      // Caps movement to the right alone; the default limit of 1e6 is too high to matter here.
      monster.body()->setVelocity({std::min(velocity.x, gait.speedLimit), velocity.y});
      top = std::min(top, monster.y);
    } while (monster.y < start.y - 1);
    EXPECT_NEAR(start.y - top, figures.y, 1) << walker.name;
    EXPECT_NEAR(monster.x - start.x, figures.x, 1) << walker.name;
    monster.removeSelf();
  }

  Group view;
  PhysicsWorld world{{0, 33}};
  // Comes after view and world because add() needs both of them constructed.
  Node& ground = add({}, {.shape = box(-2000, 0, 2000, 100)});
};

TEST_F(Physics, ThrowsReachWhatTheLevelsAreBuiltAround) {
  struct Case {
    Walker walker;
    Vec2 arrow, boxer, jump;
  };
  for (const auto& [walker, arrow, boxer, jump] : {
           Case{mushroom, {220, 214}, {512, 357}, {294, 180}},
           Case{turtle, {255, 260}, {606, 432}, {327, 219}},
           Case{egik, {254, 211}, {552, 351}, {328, 225}},
           Case{anubis, {232, 216}, {530, 360}, {318, 216}},
       }) {
    expectThrow(walker, Vec2{50, -250} * walker.mass, {walker.speed}, arrow);
    expectThrow(walker, Vec2{100, -320} * walker.mass, {walker.speed}, boxer);
    expectThrow(walker, Vec2{30, -230} * walker.massRunner, running, jump);
  }
}

TEST_F(Physics, DampingLetsAParachuteGlideAndACannonballFlyLevel) {
  const Node& glider = addBall({0, -2000});
  const Node& shot = addBall({200, -2000});
  glider.body()->setLinearDamping(12);
  shot.body()->setLinearDamping(100);
  // Time for the glider to reach its steady fall, so that one more step measures 3.3 units.
  step(300);
  EXPECT_NEAR(wayInOneStep(glider).y, 3.3, 0.01);
  EXPECT_NEAR(shot.y, -2000, 0.01);
}

TEST_F(Physics, ABallWithoutDensityFallsAndRollsWhenPushed) {
  const Node& ball = add({0, -100}, {.type = BodyType::dynamic, .shape = Circle{50}});
  step(60);
  EXPECT_NEAR(ball.y, -50, 1);
  ball.body()->applyForce({-13, 0});
  step(30);
  EXPECT_NEAR(wayInOneStep(ball).x, -3.8, 0.1);
  EXPECT_LT(ball.rotation, 0);
}

TEST_F(Physics, AWalkerThatHadFallenAsleepIsStoppedByAWall) {
  add({300, 0}, {.shape = box(0, -300, 100, 0)});
  Node& monster = addStanding(mushroom);
  for (int tick = 0; tick < 600; ++tick) {
    monster.x += mushroom.speed;
    step();
  }
  // 600 ticks of 1.5 units would carry it to 900 without the wall, whose face is at 300. Its foot
  // reaches 35 beyond its centre.
  EXPECT_NEAR(monster.x, 300 - 35, 5);
}

TEST_F(Physics, ASleeperFallsWhenItsGroundTurnsIntoASensor) {
  const Node& monster = addStanding(mushroom);
  ground.body()->setSensor(true);
  step(30);
  EXPECT_GT(monster.y, 200);
}

TEST_F(Physics, TurningAnObjectTurnsItsBodyButScalingDoesNot) {
  Node& post = add({}, {.shape = box(-200, -50, 200, 50)});
  post.rotation = 90;
  post.setScale(0.5f);
  const Node& ball = addBall({0, -400});
  step(60);
  // Turned by 90 degrees, the 400 by 100 box reaches up to -200, and the ball of radius 30 rests
  // at -230. With the scale applied it would rest at -130.
  EXPECT_NEAR(ball.y, -230, 1);
}

TEST_F(Physics, SensorsMeetSensorsUnlessFilteredOut) {
  const Node& wanted = add({0, -400}, {.shape = Circle{10}, .sensor = true});
  add({0, -300}, {.shape = Circle{10}, .sensor = true, .filter = {.mask = 2}});
  std::vector<const Node*> met;
  addBall({0, -500}, true).onContact = [&](Node& other) { met.push_back(&other); };
  step(60);
  // The sensor ball falls past the circle at -300, whose mask shuts it out, and still meets the
  // solid ground.
  EXPECT_EQ(met, (std::vector<const Node*>{&wanted, &ground}));
}

TEST_F(Physics, AContactListenerMayRemoveAnythingAndLaterContactsAreDropped) {
  int contacts = 0;
  Group& coins = view.addGroup();
  for (int i = 0; i < 3; ++i) {
    Node& coin = coins.add<Node>();
    coin.y = -500;
    world.addBody(coin, {.shape = Circle{10}, .sensor = true});
  }
  const Handle<> ball = addBall({0, -500});
  ball->onContact = [&](Node&) {
    ++contacts;
    // The ball touches three coins in this step; removing their group in the first call must stop
    // the other two calls.
    coins.removeSelf();
    addBall({500, -500});
  };
  step();
  EXPECT_EQ(contacts, 1);

  ball->onContact = [&](Node&) { ball.remove(); };
  step(60);
  view.advance();
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace engine
