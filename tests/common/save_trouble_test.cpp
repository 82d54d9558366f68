/*
 * Breaks the storage under a running game in three ways and checks that the player is told once,
 * that the stored files stay as they were, and that the waiting writes land after the repair. Each
 * Trouble pairs a cause with the mend that undoes it. The one parameterised test runs in a forked
 * child, and its order matters: snapshot, cause, play, mend, compare, then the scene changes that
 * store the queue.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/common/full_disk.h"
#include "tests/prepared_save.h"
#include "tools/bot/bot.h"
#include "tools/driver/report.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Runs the check in a child process without the rights by which root writes into any folder.
void apart(const std::function<void()>& check) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> rights{};
    // The present rights are read first so that capset changes just two bits of them. Both
    // capabilities lie in the first 32-bit word, so rights[1] goes back untouched. Exit code 2
    // marks a failed setup.
    if (syscall(SYS_capget, &header, rights.data()) != 0) _exit(2);
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      rights[0].effective &= ~(1u << right);
    }
    if (syscall(SYS_capset, &header, rights.data()) != 0) _exit(2);
    check();
    // Without this exit the child would return into the test runner and carry on there as a second
    // copy. The parent cannot see the child's failures, so the exit code carries them.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's failures are above";
}

std::map<fs::path, std::string> filesIn(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename()] =
        (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
  }
  return files;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Trouble {
  const char* name;
  Txt told;
  std::function<void(const fs::path& folder, FullDisk& disk)> cause;
  std::function<void(const fs::path& folder, FullDisk& disk)> mend;
};

class SaveTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(SaveTrouble, IsShownLosesNoFileAndPassesOnceMended) {
  apart([] {
    const Trouble& trouble = GetParam();
    FullDisk disk;
    PreparedSave save;
    Driver game(save.options());
    game.open("menu");
    const auto before = filesIn(save.path());

    trouble.cause(save.path(), disk);
    game.tapOn("btnSettings");
    game.wait(25);
    game.tapOn("btnSound");
    game.tapOn("start");  // which saves the switches
    game.until("games");
    const auto notice = [&] { return describeState(game).value("notice", ""); };
    EXPECT_EQ(notice(), game.app().translate(trouble.told));
    // Turns milliseconds into ticks at 30 a second and adds one second to spare: 2000 ms would
    // give 60 + 30 = 90 ticks.
    game.wait(Notice::standMilliseconds * 30 / 1000 + 30);
    EXPECT_EQ(notice(), "");

    game.open("level_1_1");
    EXPECT_EQ(playLevel(game), Cup::gold);
    EXPECT_GT(game.app().saved.pendingWrites(), 1u);
    EXPECT_EQ(notice(), "");  // once in a launch

    trouble.mend(save.path(), disk);
    // Must follow the mend, since a file in the folder's place cannot be listed, and must precede
    // the scene changes, after which the waiting writes are stored.
    EXPECT_EQ(filesIn(save.path()), before);
    game.open("levels", "1");
    game.open("menu");
    EXPECT_EQ(game.app().saved.pendingWrites(), 0u);
    EXPECT_EQ(save.saved.cups(1)[1], Cup::gold);
    EXPECT_EQ(save.saved.cups(1)[2], Cup::open);
    EXPECT_EQ(save.stored(Setting::FIRST), 1);
    EXPECT_EQ(save.stored(Setting::SOUND), 0);
  });
}

/// Moves the folder away and puts a file in its place, and back.
fs::path elsewhere(const fs::path& folder) { return folder.string() + ".away"; }

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveTrouble,
    testing::Values(
        Trouble{"readOnlyFolder", Txt::txtSaveDenied,
                [](const fs::path& folder, FullDisk&) {
                  // The files inside keep their own write right; what fails is creating a new file
                  // beside them, such as a journal.
                  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
                },
                [](const fs::path& folder, FullDisk&) {
                  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
                }},
        Trouble{"fileInPlaceOfTheFolder", Txt::txtSaveNotFolder,
                [](const fs::path& folder, FullDisk&) {
                  fs::rename(folder, elsewhere(folder));
                  std::ofstream(folder) << "not a folder";
                },
                [](const fs::path& folder, FullDisk&) {
                  // The placeholder goes first, because a folder cannot be renamed onto a file.
                  fs::remove(folder);
                  fs::rename(elsewhere(folder), folder);
                }},
        Trouble{"fullDisk", Txt::txtSaveFull, [](const fs::path&, FullDisk& disk) { disk.fill(); },
                [](const fs::path&, FullDisk& disk) { disk.makeRoom(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellmire
