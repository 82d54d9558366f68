/*
 * Checks when the game refuses to start: on a saves folder that another game is using, and on an
 * empty folder argument. The real program runs as a child process, and its first console line and
 * exit status tell of the refusal.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/prepared_save.h"
#include "tests/window/process.h"
#include "tools/bot/bot.h"

namespace pellmire {
namespace {

/// The game itself, where no window or message box can show; its console comes first.
std::string launchCommand(const std::string& arguments) {
  // The error output joins the standard output, the only one that Process reads.
  return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} {} 2>&1", PELLMIRE_PROGRAM, arguments);
}

TEST(Launch, ASecondGameOnAFolderInUseIsRefusedAndTheFirstPlaysOn) {
  PreparedSave save{{Setting::LANGUAGE, 1}};
  Driver first(save.options());
  const std::string refusal =
      fmt::format("Pellmire уже запущен и использует папку сохранений {}", save.path().string());
  // The folder must be refused to a second game in the same process as well as to one in another
  // process, which follows.
  EXPECT_THAT([&] { Driver second(save.options()); },
              testing::ThrowsMessage<FolderRefused>(testing::StrEq(refusal)));

  Process second(launchCommand(fmt::format("--documents '{}'", save.path().string())));
  EXPECT_EQ(second.readLine(), refusal);
  EXPECT_EQ(second.wait(), 1);

  first.open("level_1_1");
  EXPECT_EQ(playLevel(first), Cup::gold);
  EXPECT_EQ(save.saved.cups(1)[1], Cup::gold);
}

TEST(Launch, AnEmptyDocumentsPathIsRefused) {
  Process game(launchCommand("--documents ''"));
  EXPECT_THAT(game.readLine(), testing::HasSubstr("--documents DIR"));
  EXPECT_EQ(game.readLine(), "");
  EXPECT_EQ(game.wait(), 1);
}

}  // namespace
}  // namespace pellmire
