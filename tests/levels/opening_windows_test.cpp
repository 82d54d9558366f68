/*
 * Opens each defence level at three screen sizes and closes its windows one by one, comparing
 * text, arrow and place on the screen with a table of expectations. The table splits a level's
 * windows into those before the camera leaves the camp and those after the hatch has landed, and
 * each list is in the order in which they must come up. One window has to be closed before the
 * next is looked for, so a wrong entry also upsets the checks after it.
 */
#include <map>

#include "core/objects/furniture.h"
#include "core/windows/tutorial.h"
#include "tests/game_at.h"

namespace pellmire {
namespace {

/// A window, known by its help text or by the name of what it introduces.
struct Window {
  Txt text;
  // Goes to translate with the text; for a name it is the Kind or Weapon as an int, and help texts
  // keep 1.
  int number = 1;
  bool arrow = false;
};

Window help(Txt text) { return {text}; }
Window pointing(Txt text) { return {.text = text, .arrow = true}; }
Window meet(Kind kind) { return {Txt::txtMonsterName, static_cast<int>(kind)}; }
Window meet(Weapon weapon) { return {Txt::txtWeaponName, static_cast<int>(weapon)}; }

struct Windows {
  std::vector<Window> opening{};  ///< Before the camera leaves the camp.
  std::vector<Window> landing{};  ///< From the hatch's landing until play begins.
};

/// The levels that are not listed have none.
const std::map<std::string, Windows> windowsByLevel{
    {"level_1_1",
     {{pointing(Txt::txtHelpCamp)},
      {pointing(Txt::txtHelpVihod), meet(Kind::mushroom), meet(Weapon::wm), help(Txt::txtHelpPinch),
       help(Txt::txtHelpShoot)}}},
    {"level_1_2", {{pointing(Txt::txtHelpKaka)}, {meet(Kind::turtle)}}},
    {"level_1_3", {{meet(Weapon::bubble)}, {pointing(Txt::txtHelpChooseWeapon)}}},
    {"level_1_4", {{pointing(Txt::txtHelpLive)}, {meet(Kind::egik)}}},
    {"level_1_5", {.landing = {pointing(Txt::txtHelpMonsters)}}},
    {"level_1_6", {.landing = {meet(Weapon::snowman)}}},
    {"level_1_10", {.landing = {meet(Weapon::present)}}},
    {"level_1_12", {.landing = {meet(Kind::bigfoot)}}},
    {"level_1_16", {.landing = {meet(Weapon::anvil)}}},
    {"level_1_18", {.landing = {meet(Weapon::bridge)}}},
    {"level_2_1", {{help(Txt::txtHelpDesertIce)}, {meet(Kind::mummy)}}},
    {"level_2_6", {.landing = {meet(Kind::cactus)}}},
    {"level_2_11", {.landing = {meet(Kind::zebra)}}},
    {"level_2_16", {.landing = {meet(Kind::anubis)}}},
};

void expectOnScreen(const GameAt& game, std::string_view id) {
  const Screen& screen = game.level().screen;
  const Rect view{screen.LEFT, screen.TOP, screen.realWIDTH, screen.realHEIGHT};
  const Node& object = game.find(id);
  const Rect area = object.area();
  // Two opposite corners are enough, as a rectangle that is not turned lies inside the view when
  // both of them do.
  for (const Vec2 corner : {Vec2{area.left, area.top}, Vec2{area.right(), area.bottom()}}) {
    EXPECT_TRUE(view.contains(object.toScreen()(corner))) << id << " is cut off";
  }
}

void expectAndClose(GameAt& game, const Window& window) {
  const std::string& text = game.app().translate(window.text, window.number);
  SCOPED_TRACE(text);
  // What is on the screen decides which label is read, so a help window in place of a name window
  // shows up as a wrong text.
  const bool introduces = game.has("windowNew");
  EXPECT_EQ(game.textOf(introduces ? "TextName" : "TextHelp"), text);
  EXPECT_EQ(game.shows("arrowHelp"), window.arrow);
  expectOnScreen(game, introduces ? "windowNew" : "windowHelp");
  expectOnScreen(game, "btnKrestWindow");
  game.tapOn("btnKrestWindow");
}

void expectOpening(GameAt& game, const Windows& windows) {
  const Level& level = game.level();
  for (const Window& window : windows.opening) {
    // Long enough for a hatch that ignores the window to show itself; checked at once, its being
    // hidden would prove little.
    game.wait(200);
    EXPECT_FALSE(level.Vihod->visible) << "the hatch has not waited for the window to close";
    expectAndClose(game, window);
  }
  EXPECT_FALSE(game.has("btnKrestWindow"));

  game.until([&] { return level.Vihod->stop == Hatch::Stop::open; });
  for (const Window& window : windows.landing) {
    EXPECT_TRUE(level.scene.NO_MOVE_SCREEN);
    // While the tutorial waits for the start, btnPause has to be tapped before the next window can
    // be checked.
    if (tutorialAwaitsStart(level)) game.tapOn("btnPause");
    expectAndClose(game, window);
  }
  EXPECT_FALSE(game.has("btnKrestWindow"));
  EXPECT_FALSE(level.scene.NO_MOVE_SCREEN);
}

TEST(OpeningWindows, ComeInTheirLevelsAndFitEveryScreen) {
  for (const Size screen : {Size{960, 640}, Size{1920, 1080}, Size{1024, 768}}) {
    GameAt game("menu", {.screen = screen});
    for (const Place& place : placesInEdition(Mode::defense)) {
      const std::string name = sceneName(place);
      SCOPED_TRACE(testing::Message() << name << " at " << screen.width << 'x' << screen.height);
      game.open(name);
      // A level without an entry gets two empty lists, so it is checked to open with no window.
      expectOpening(game, windowsByLevel.contains(name) ? windowsByLevel.at(name) : Windows{});
    }
  }
}

}  // namespace
}  // namespace pellmire
