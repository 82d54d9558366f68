/*
 * Checks in Arena battles when thrown weapons strike, what they cost and what they do to each kind
 * of monster. use() picks a weapon and throws it at a point, an exact number of ticks passes, and
 * then health, the GAVNO balance, the sounds and the objects left behind are compared.
 */
#include "tests/arena.h"

namespace pellmire {
namespace {

TEST(Weapons, AThrownOneHitsWhereItWasAimedOnTheTwentyFirstTick) {
  struct Case {
    Weapon weapon;
    float damage;
    int price;
    Setting total;
  };
  for (const Case& row :
       {Case{Weapon::wm, 2, 0, Setting::WM}, {Weapon::anvil, 20, 30, Setting::ANVIL}}) {
    Arena game;
    const auto target = game.add(Kind::golem, 500);
    const auto onTheWay = game.add(Kind::pumpkin, 490);
    // Aimed 40 units ahead of where the golem starts, as it walks on during the flight. The
    // pumpkin ten units behind it must stay unhurt.
    game.use(row.weapon, {540, groundY - 130});
    game.wait(21);
    EXPECT_EQ(target->health, 40);
    game.wait(5);
    EXPECT_EQ(target->health, 40 - row.damage);
    EXPECT_EQ(onTheWay->health, 5);
    EXPECT_TRUE(game.level().WeaponGroup->empty());
    EXPECT_EQ(game.record.GAVNO, 100 - row.price);
    EXPECT_EQ(game.record.counters[row.total], 1);
  }
}

TEST(Weapons, TheCoolDownIsSilentAndMoneyAndPlaceAreRefusedAloud) {
  Arena game({.head = "GAVNO = 45"});
  game.use(Weapon::present, {400, 790});
  EXPECT_EQ(game.heard(Sound::sndGudok), 1) << "in the ground band";

  game.use(Weapon::present, {600, 600});
  // The throw in the ground band cost nothing and started no cool-down. After the accepted one, a
  // tap nine ticks later is silent, and one tick more makes it a refusal for lack of money.
  game.wait(9);
  game.tap(CENTRE);
  EXPECT_EQ(game.heard(Sound::sndGudok), 1);
  game.wait();
  game.tap(CENTRE);
  EXPECT_EQ(game.heard(Sound::sndGudok), 2) << "20 left of the 25 that it costs";
  EXPECT_EQ(game.count("present"), 1);

  game.tapOn("btnWeapon5");
  EXPECT_EQ(game.record.object, Weapon::present);
  // The first three show their own number as frame, the last two their number plus five: 4 gives 9
  // and 5 gives 10.
  EXPECT_THAT(game.framesOf("btnWeapon"), testing::ElementsAre(1, 2, 3, 9, 10));
}

TEST(Weapons, ABubbleCarriesOffBurstsOnOrMissesEachKind) {
  for (const auto& [kind, bursts, dies] : {std::tuple{Kind::turtle, false, true},
                                           {Kind::egik, true, false},
                                           {Kind::bigfoot, false, false}}) {
    SCOPED_TRACE(toText(kind));
    Arena game;
    const auto monster = game.add(kind, 500);
    game.use(Weapon::bubble, monster->position());
    game.wait(110);
    EXPECT_EQ(game.heard(Sound::sndBubble), bursts);
    EXPECT_EQ(!monster, dies);
    // The bubble costs 10 of the 100, and a monster carried off brings 5 back.
    EXPECT_EQ(game.record.GAVNO, dies ? 95 : 90);
    EXPECT_FALSE(game.has("bubble"));
  }
}

TEST(Weapons, ATappedBubbleDropsItsMonsterWhichWalksOn) {
  Arena game;
  const auto monster = game.add(Kind::mushroom, 500);
  game.use(Weapon::bubble, monster->position());
  game.wait(30);
  ASSERT_LT(monster->y, 600);
  game.tapOn("bubble");
  game.wait(40);
  EXPECT_NEAR(monster->y, groundY - 47, 2);
  EXPECT_GT(monster->x, 540);
}

TEST(Weapons, ASnowmanFreezesForItsWorldsTimeAllButTheHotKinds) {
  for (const auto& [name, ticks] : {std::pair{"level_1_7", 400}, {"level_2_7", 200}}) {
    Arena game({.name = name});
    const auto bigfoot = game.add(Kind::bigfoot, 400);
    const auto dragon = game.add(Kind::dragon, 400);
    game.use(Weapon::snowman, {520, groundY - 60});
    game.until([&] { return bigfoot->frozen(); });
    // The dragon is hurt by the snowman but not frozen, though it starts beside the bigfoot.
    EXPECT_FALSE(dragon->frozen());
    EXPECT_EQ(dragon->health, 27);
    EXPECT_EQ(game.until([&] { return !bigfoot->frozen(); }), ticks);
    EXPECT_EQ(bigfoot->tint, white);
    EXPECT_FALSE(game.has("ice"));
  }
}

TEST(Weapons, APresentHurtsAndThrowsWhatIsNearWhenItsFuseEnds) {
  Arena game;
  const auto near = game.add(Kind::turtle, 450);
  const auto far = game.add(Kind::turtle, 800);
  game.use(Weapon::present, {600, groundY - 40});
  EXPECT_EQ(game.until([&] { return game.has("explode"); }), 60);
  game.wait(2);
  EXPECT_EQ(near->health, 5);
  // The turtle stands to the left of the blast, so being thrown away from it means a negative x
  // velocity.
  EXPECT_LT(near->body()->velocity().x, -100);
  EXPECT_EQ(far->health, 10);
}

}  // namespace
}  // namespace pellmire
