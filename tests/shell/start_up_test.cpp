/*
 * Runs whole games through a Driver, without a window, and checks at which tick each scene comes
 * and what is heard, shown or logged on the way. No game is shared between tests; each test steps
 * its own until the scene it waits for is current.
 */
#include "engine/clock.h"
#include "tests/game_at.h"

namespace pellmire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartUp, GoesFromTheLogoThroughTheLoadingSceneToTheMenuOnTime) {
  Driver game;
  const auto ticksTo = [&](const char* scene) {
    return game.until([&] { return game.scene() == scene; });
  };
  EXPECT_THAT(game.output().events, ElementsAre("Start App"));
  game.tapOn("logo");
  EXPECT_THAT(game.output().opened, ElementsAre(game.app().deployment.website));

  EXPECT_EQ(ticksTo("loading"), ticksFor(2500 + 500));
  // Back during loading must neither bring the menu early nor put it off: the count below still
  // comes to ticksFor(2700).
  game.back();
  EXPECT_EQ(game.output().music, "");
  // The saves have been read at the launch; then the sounds are loaded and the worlds revised.
  EXPECT_EQ(ticksTo("menu"), ticksFor(2000 + 200 + 500));
  EXPECT_EQ(game.output().music, "MAIN MENU.ogg");
}

TEST(StartUp, TheLoadingSceneAlreadySpeaksTheStoredLanguage) {
  const PreparedSave save{{Setting::LANGUAGE, 1}};
  Driver game(save.options());
  game.until("loading");
  EXPECT_EQ(game.find<Text>("TextLoading").text(), "Загрузка");
}

TEST(Loading, ShowsATipOnlyBeforeALevelAndFallsBackToTheGridOfAnUnknownScene) {
  // Neither room can be loaded, so each try ends in its grid with one log line that names the
  // room.
  for (const auto& [room, grid, tip] :
       {std::tuple{"level_9_9", "levels", true}, {"runner_99_1", "levels_runner", false}}) {
    GameAt game(grid);
    game.app().ROOM_LOAD = room;
    game.app().gotoScene("loading", Effect::fade);
    game.until("loading");
    EXPECT_EQ(game.shows("tip"), tip);
    EXPECT_EQ(game.shows("flag"), tip);
    game.until(grid);
    EXPECT_THAT(game.output().log, ElementsAre(HasSubstr(room)));
  }
}

}  // namespace
}  // namespace pellmire
