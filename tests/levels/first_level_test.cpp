/*
 * Plays the first level through taps and windows, once to a gold cup and once to a loss, and
 * checks what each leaves in the save. The winning run has to close the tutorial's windows in
 * their fixed order before it may shoot; the losing run starts the level and lets the monsters
 * through. Both then wait for the end window.
 */
#include "core/objects/monster.h"
#include "tests/game_at.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

// Being shown is not enough: the button must also be fully opaque, so that the window has finished
// fading in.
void waitForEndWindow(GameAt& game) {
  game.until([&] { return game.shows("btnNext") && game.find("btnNext").alpha == 1; }, 5000);
}

TEST(FirstLevel, TheTutorialLeadsToAGoldCupAndTheSecondLevel) {
  PreparedSave save;
  GameAt game("level_1_1", save);
  const Record& record = game.level().scene;
  const Translate& translate = game.app().translate;
  // The back key must leave a tutorial window open; only its cross closes it.
  const auto close = [&](std::string_view id, const std::string& text) {
    EXPECT_EQ(game.textOf(id), text);
    game.back();
    EXPECT_FALSE(game.shows("window"));
    game.tapOn("btnKrestWindow");
  };

  const Vec2 hatch = game.find("Vihod").position();
  game.wait(300);
  close("TextHelp", translate(Txt::txtHelpCamp));
  // The hatch appears exactly 100 ticks after the first window closes, at the place noted before.
  EXPECT_EQ(game.until([&] { return game.shows("Vihod"); }), 100);
  EXPECT_LT(distance(game.find("Vihod").position(), hatch), 0.001f);
  game.until([&] { return game.shows("btnPause"); });
  close("TextHelp", translate(Txt::txtHelpVihod));
  close("TextName", translate(Txt::txtMonsterName, 1));
  close("TextName", translate(Txt::txtWeaponName, 1));
  close("TextHelp", translate(Txt::txtHelpPinch));
  game.tapOn("btnPause");
  EXPECT_EQ(record.PAUSE, Play::paused);
  close("TextHelp", translate(Txt::txtHelpShoot));
  EXPECT_FALSE(game.has("arrowHelp") || game.shows("Panel") || game.shows("TextEXIT"));

  // Pelts one spot of the second step, over which every mushroom walks.
  while (record.PAUSE == Play::running) {
    // Converted afresh for each tap, so the shot lands on the same spot of the level whatever the
    // view.
    game.tap(game.level().levelBox->toScreen()({760, 465}));
    game.wait(10);
  }
  waitForEndWindow(game);
  EXPECT_EQ(save.saved.cups(1)[1], Cup::gold);
  EXPECT_EQ(save.saved.cups(1)[2], Cup::open);
  EXPECT_EQ(save.stored(Setting::KILL_MUSHROOM), 5);
  for (const Setting flag : {Setting::FIRST, Setting::MONSTER_MUSHROOM, Setting::WEAPON_WM}) {
    EXPECT_EQ(save.stored(flag), 1) << toText(flag);
  }
}

TEST(FirstLevel, LeftAloneItIsLostAndNextPlaysItAfresh) {
  PreparedSave save;
  GameAt game("level_1_1", save);
  startLevel(game);
  waitForEndWindow(game);
  EXPECT_EQ(game.textOf("TextLevel"), game.app().translate(Txt::txtTryAgain));
  EXPECT_EQ(save.stored(Setting::FIRST), 0);

  game.tapOn("btnNext");
  game.until("loading");
  EXPECT_EQ(game.output().music, "");
  game.until("level_1_1");
  EXPECT_EQ(game.output().music, music::light1);
  // The level is fetched again, because Next has replaced the one that was lost.
  EXPECT_EQ(game.level().scene.lifeEXIT, 3);
  EXPECT_EQ(game.level().scene.INTRO, -1);
}

}  // namespace
}  // namespace pellmire
