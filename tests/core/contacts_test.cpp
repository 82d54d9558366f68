/*
 * Lets monsters walk into markers, signs, gravity changers, speed-ups, the exit and a bridge, and
 * checks how each contact changes their direction, height, speed or the player's record. Each test
 * builds a small arena from a layout, adds monsters at chosen distances, and waits a number of
 * ticks or until a condition holds. Heights grow downwards, so a rise is a fall in y.
 */
#include "core/objects/furniture.h"
#include "tests/arena.h"

namespace pellmire {
namespace {

constexpr float markerY = groundY - 20;

TEST(DefenceContacts, MarkersSteerAMonsterByTheSideItComesFrom) {
  struct Case {
    Name marker;
    float comesFacing;
    float leavesFacing;
    float rise;
  };
  for (const Case& row : {Case{Name::left, 1, -1, 0},
                          {Name::right, -1, 1, 0},
                          {Name::rightUp, 1, 1, 214},
                          {Name::leftUp, -1, -1, 214},
                          {Name::leftUp, 1, 1, 0},
                          {Name::rightUpBoxer, -1, 1, 357},
                          {Name::leftUpBoxer, 1, -1, 357}}) {
    SCOPED_TRACE(fmt::format("{} met facing {}", toText(row.marker), row.comesFacing));
    Arena game({.layout = {{row.marker, 1000, markerY}}});
    // Starts the monster 75 pixels before the marker on the side it comes from: at 925 when facing
    // 1, at 1075 when facing -1.
    const auto monster = game.add(Kind::mushroom, 1000 - 75 * row.comesFacing, row.comesFacing);
    const float standing = monster->y;
    float highest = standing;
    // The height is sampled before each wait, so the start counts too; min finds the highest point
    // because y shrinks upwards.
    for (int tick = 0; tick < 45; ++tick, game.wait()) highest = std::min(highest, monster->y);
    EXPECT_EQ(monster->facing(), row.leavesFacing);
    EXPECT_NEAR(standing - highest, row.rise, 6);
  }
}

TEST(DefenceContacts, ASignSendsMonstersEachWayInTurn) {
  Arena game({.layout = {{Name::ucaz, 1000, groundY - 70}}});
  // Stands nearer to the sign than the second one and so reaches it first; the order of arrival
  // decides who is sent which way.
  const auto first = game.add(Kind::mushroom, 940);
  const auto second = game.add(Kind::mushroom, 800);
  game.wait(160);
  EXPECT_EQ(first->facing(), 1);
  EXPECT_EQ(second->facing(), -1);
}

TEST(DefenceContacts, GravityChangersTurnOverOnlyWhatStandsTheirWay) {
  // The walk passes the changers at 600, 900 and 1250 in turn: the first leaves the zebra upright,
  // the second turns it over, and the third, placed higher to meet it as it hangs, turns it back.
  Arena game({.layout = {{Name::GravityChanger, 600, 720, 1, -1},
                         {Name::GravityChanger, 900, 720},
                         {.kind = Name::platform, .x = 750, .y = 350, .blocks = 8},
                         {Name::GravityChanger, 1250, 490, 1, -1}}});
  const auto zebra = game.add(Kind::zebra, 450);
  game.until([&] { return zebra->x > 750; });
  EXPECT_EQ(zebra->yScale, 1);
  game.until([&] { return zebra->x > 1050; });
  EXPECT_EQ(zebra->yScale, -1);
  EXPECT_NEAR(zebra->y, 445, 2);  // it hangs by its feet from the row above
  game.until([&] { return zebra->x > 1400; });
  EXPECT_NEAR(zebra->y, groundY - 45, 2);
}

TEST(DefenceContacts, ASpeedUpLastsUntilAThaw) {
  Arena game({.layout = {{Name::Faster, 600, groundY - 55}}});
  const auto turtle = game.add(Kind::turtle, 560);
  game.wait(5);
  EXPECT_FLOAT_EQ(turtle->speed, 1.3f * 1.4f);
  game.wait(70);
  game.use(Weapon::snowman, {turtle->x + 60, groundY - 60});
  // Waiting for the freeze first is needed, since the turtle is not frozen yet and the next wait
  // would end at once.
  game.until([&] { return turtle->frozen(); });
  game.until([&] { return !turtle->frozen(); });
  EXPECT_FLOAT_EQ(turtle->speed, 1.3f);
}

TEST(DefenceContacts, AnArrivalCostsALifePaysNothingAndCountsInItsKindsTotal) {
  Arena game;
  const auto monster = game.add(Kind::turtle, 1950);
  // The handle turns false once the monster is gone, so it must not be used after this.
  game.until([&] { return !monster; });
  EXPECT_EQ(game.record.lifeEXIT, 4);
  EXPECT_EQ(game.record.GAVNO, 100);
  EXPECT_EQ(game.record.counters[Setting::KILL_TURTLE], 1);
  EXPECT_TRUE(game.level().HealthGroup->empty());
}

TEST(Bridge, IsBoughtByADoubleTapBrokenByABlastAndBoughtAgain) {
  Arena game({.head = "GAVNO = 170",
              .layout = {{.kind = Name::bridge, .x = 600, .y = 525, .alpha = 0.5}}});
  const auto& bridge = game.find<Bridge>("bridge");
  // Two taps count as a pair up to 5 ticks apart, and 6 is too many. The closing wait of 10 keeps
  // the last tap from pairing with the first of the next call.
  const auto tapTwice = [&](int ticksApart) {
    game.tapOn("buy");
    game.wait(ticksApart);
    game.tapOn("buy");
    game.wait(10);
  };
  // Drops a golem from above the bridge: after 20 ticks it is still above 525 only if something
  // holds it. The answer is read before removeMonster, and the removal keeps the golem out of
  // later steps.
  const auto carriesAMonster = [&] {
    Monster& monster = *game.add(Kind::golem, 560);
    monster.y = 400;
    game.wait(20);
    const bool carried = monster.y < 525;
    removeMonster(monster);
    return carried;
  };
  const auto blast = [&] {
    game.use(Weapon::present, {600, 440});
    game.wait(65);
  };

  tapTwice(6);
  EXPECT_FALSE(carriesAMonster());
  tapTwice(5);
  EXPECT_TRUE(carriesAMonster());
  EXPECT_EQ(game.record.GAVNO, 120);

  blast();
  EXPECT_EQ(game.count("KusokMosta"), 5);
  EXPECT_FALSE(carriesAMonster());
  tapTwice(1);
  EXPECT_TRUE(bridge.built());

  blast();
  // The bridge costs 50 and each blast 25: 170 - 50 = 120, - 25 = 95, - 50 = 45, - 25 = 20, which
  // no longer pays for a third bridge.
  tapTwice(1);
  EXPECT_FALSE(bridge.built()) << "the money is short";
  EXPECT_EQ(game.record.GAVNO, 20);
}

}  // namespace
}  // namespace pellmire
