/*
 * Makes saving fail in real ways, through permissions, a folder replaced by a file and a refusing
 * disk, and checks which notice the player gets and that no result is lost. Each check runs in a
 * forked child that has given up the right to override permissions, because root would otherwise
 * write regardless. The parameterised test breaks saving, mends it and breaks it again in one
 * game; the other two arrange the trouble before a game starts.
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

#include "tests/game/full_disk.h"
#include "tests/prepared_save.h"
#include "tools/bot/bot.h"
#include "tools/driver/report.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::Eq;

/// Runs the check in a child process without the rights by which root writes into any folder.
void apart(const std::function<void()>& check) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 keeps each set in two 32-bit words, hence two elements. Both rights below have
    // numbers under 32, so clearing bits in the first word is enough.
    std::array<__user_cap_data_struct, 2> rights{};
    if (syscall(SYS_capget, &header, rights.data()) != 0) _exit(2);
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      rights[0].effective &= ~(1u << right);
    }
    if (syscall(SYS_capset, &header, rights.data()) != 0) _exit(2);
    check();
    // The child's failures live in its own copy of the test state, so they reach the parent as the
    // exit status. _exit also keeps the child from running the remaining tests.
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

struct Trouble {
  // Becomes part of the test's name, so letters, digits and underscores only.
  const char* name;
  Txt told;
  std::function<void(const fs::path& folder, FullDisk& disk)> cause;
  std::function<void(const fs::path& folder, FullDisk& disk)> mend;
};

class SaveTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(SaveTrouble, IsToldEachTimeSavingStopsAndLosesNothing) {
  apart([] {
    const Trouble& trouble = GetParam();
    // First, so that its layer is the default before any database is opened and it is destroyed
    // last.
    FullDisk disk;
    PreparedSave save;
    Driver game(save.options());
    game.open("menu");
    const auto before = filesIn(save.path());
    const auto notice = [&] { return describeState(game).value("notice", ""); };
    std::vector<std::string> told;  ///< Each notice shown, as it came.
    // Wraps the callback the game had set. That one runs first; a notice is recorded only if its
    // text differs from before, so a repeat while the same notice stands adds nothing.
    game.app().saved.onTrouble = [&, tell = game.app().saved.onTrouble](
                                     pellmire::SaveTrouble cause,
                                     const std::vector<fs::path>& where) {
      const auto shown = game.app().notice.text();
      tell(cause, where);
      if (game.app().notice.text() != shown) told.push_back(game.app().notice.text().value_or(""));
    };

    trouble.cause(save.path(), disk);
    game.tapOn("btnSettings");
    game.wait(25);
    game.tapOn("btnSound");
    game.tapOn("start");  // which saves the switches
    game.until("games");
    EXPECT_EQ(notice(), game.app().translate(trouble.told));
    // Turns milliseconds into steps at 30 a second and adds one second more: 2000 would give 60 +
    // 30 = 90. By then the notice must be gone.
    game.wait(Notice::standMilliseconds * 30 / 1000 + 30);
    EXPECT_EQ(notice(), "");

    game.open("level_1_1");
    EXPECT_EQ(playLevel(game), Cup::gold);
    EXPECT_GT(game.app().saved.unkept(), 1u);
    // The win cannot be kept either: told again, though the notice had gone.
    EXPECT_EQ(notice(), game.app().translate(trouble.told));

    // Tried again by itself once mended.
    trouble.mend(save.path(), disk);
    // Compared before waiting for the retry: the failed attempts must not have changed, added or
    // removed a file.
    EXPECT_EQ(filesIn(save.path()), before);
    EXPECT_TRUE(keptSoon(game.app().saved));
    EXPECT_EQ(save.saved.cups(1)[1], Cup::gold);
    EXPECT_EQ(save.saved.cups(1)[2], Cup::open);
    EXPECT_EQ(save.stored(Setting::FIRST), 1);
    EXPECT_EQ(save.stored(Setting::SOUND), 0);

    // Saving has worked since, so a failure is told again.
    trouble.cause(save.path(), disk);
    game.open("level_1_2");
    EXPECT_TRUE(isWon(playLevel(game)));
    game.wait(1);
    // At the first failure, for what the level made while it lasted, and at the second.
    EXPECT_THAT(told, Each(Eq(game.app().translate(trouble.told))));
    // Once for the switches, once for the win, and once after saving had worked and failed again.
    EXPECT_GE(told.size(), 3u);
    trouble.mend(save.path(), disk);
    EXPECT_TRUE(keptSoon(game.app().saved));
    EXPECT_TRUE(isWon(save.saved.cups(1)[2]));
    EXPECT_EQ(save.saved.cups(1)[3], Cup::open);
  });
}

TEST(Saves, TheLaunchTellsTheRealCause) {
  struct Case {
    const char* name;
    Txt told;
    std::function<void(const fs::path& folder)> cause;
  };
  const auto readOnly = [](const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
  };
  const Case cases[] = {
      {"a folder that may not be written", Txt::txtSaveDenied, readOnly},
      {"a file that may not be written", Txt::txtSaveFileDenied,
       [&](const fs::path& folder) { readOnly(folder / "world2.db"); }},
      {"a damaged file in a folder that may not be written", Txt::txtSaveCannotSetAside,
       [&](const fs::path& folder) {
         // 5000 question marks are no SQLite header, so the file counts as damaged; the read-only
         // folder then keeps it from being renamed.
         std::ofstream(folder / "world2.db") << std::string(5000, '?');
         readOnly(folder);
       }},
  };
  for (const Case& trouble : cases) {
    apart([&] {
      SCOPED_TRACE(trouble.name);
      const PreparedSave save{{Setting::LANGUAGE, 1}};  // told in it from the first
      trouble.cause(save.path());
      Driver game(save.options());
      game.open("menu");
      // Perhaps after another notice, such as that the folder may not be written.
      game.until(
          [&] {
            return describeState(game).value("notice", "") ==
                   game.app().translate.in(Language::RUS, trouble.told);
          },
          2 * Notice::standMilliseconds * 30 / 1000);
      EXPECT_EQ(save.saved.cups(1)[1], Cup::open);  // and it plays on with what it read
      // Deleting files needs write permission on the folder, which this process can no longer
      // override.
      fs::permissions(save.path(), fs::perms::owner_all);
    });
  }
}

TEST(Saves, AnotherUsersLockFileDoesNotLetASecondGameIn) {
  apart([] {
    PreparedSave save;
    const fs::path lockFile = save.path() / "pellmire.lock";
    std::ofstream(lockFile) << "";
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write);
    // Neither game may open a file with mode 600 that belongs to someone else, yet the second must
    // still be kept out. Giving a file away needs root's rights.
    ASSERT_EQ(chown(lockFile.c_str(), 4321, 4321), 0);
    const Driver first(save.options());
    EXPECT_THROW(Driver second(save.options()), FolderRefused);
  });
}

/// Moves the folder away and puts a file in its place, and back.
fs::path elsewhere(const fs::path& folder) { return folder.string() + ".away"; }

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveTrouble,
    testing::Values(
        Trouble{"readOnlyFolder", Txt::txtSaveDenied,
                [](const fs::path& folder, FullDisk&) {
                  // Existing files stay writable, but SQLite cannot create a journal beside them.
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
                  // The file must go first, as a folder cannot be renamed onto a file.
                  fs::remove(folder);
                  fs::rename(elsewhere(folder), folder);
                }},
        Trouble{"fullDisk", Txt::txtSaveFull, [](const fs::path&, FullDisk& disk) { disk.fill(); },
                [](const fs::path&, FullDisk& disk) { disk.makeRoom(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellmire
