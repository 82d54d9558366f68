#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/desktop/end_signals.h"
#include "tests/prepared_save.h"
#include "tests/window/real_game.h"

namespace pellmire {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Far more than an end takes, where the last try waits 3 s for a held file: it only keeps a
/// process that waits for a click, or for ever, from holding up the suite.
constexpr auto patience = 60s;
constexpr const char* lastTry = "trying once more to save what waits";

/// Its exit status (-1 if a signal killed it), if it ends within `patience`; otherwise it is
/// killed, so that its console can be read.
std::optional<int> endOf(Process& process) {
  const std::optional<int> status = process.wait(patience);
  if (!status) {
    process.signal(SIGKILL);
    process.wait();
  }
  return status;
}

std::string lostLine(const std::filesystem::path& file) {
  return file.string() + ": what the game could not write to it is lost";
}

/// Reads the console up to the line that `wanted` picks, and gives it; empty if the console ends.
std::string readUntil(Process& process, const std::function<bool(const std::string&)>& wanted) {
  for (std::string line; !(line = process.readLine()).empty();) {
    if (wanted(line)) return line;
  }
  return {};
}

/// The line that tells of the last try, after a signal.
std::string lastTryLine(Process& process) {
  return readUntil(process,
                   [](const std::string& line) { return line.find(lastTry) != std::string::npos; });
}

std::vector<std::string> restOf(Process& process) {
  std::vector<std::string> lines;
  for (std::string line; !(line = process.readLine()).empty();) lines.push_back(line);
  return lines;
}

/// The visible windows at the top, by number. The box of the end has no class, and a name that
/// xdotool cannot read.
std::set<std::string> windowsOn(const VirtualDisplay& display) {
  Process search(display.on("xdotool search --onlyvisible --maxdepth 1 --class ''"));
  std::set<std::string> windows;
  for (std::string line; !(line = search.readLine()).empty();) windows.insert(line);
  return windows;
}

/// Whether the condition comes true within `patience`.
bool soon(const std::function<bool()>& condition) {
  using Clock = std::chrono::steady_clock;
  for (const auto end = Clock::now() + patience; Clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

/// Another program's hold on a save file, as long as it lives.
struct Hold {
  explicit Hold(const std::filesystem::path& file) : database(file) {
    database.run("BEGIN EXCLUSIVE");
  }
  Database database;
};

/// The real game on the menu with its sound turned off, which it saves as it ends, and its settings
/// file held by another program.
struct SoundToSave {
  SoundToSave() {
    game.step("", [&] {
      game.twin().until("menu");
      game.twin().wait(100);
    });
    game.click("btnSettings");
    game.click("btnSound");
    hold.emplace(file);
  }

  RealGame game;
  const std::filesystem::path file = game.documents() / "settings.db";
  std::optional<Hold> hold;
};

TEST(EndSignals, EndTheGameAfterTheLastTryWithoutABox) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    SoundToSave game;
    Process& process = game.game.process();
    process.signal(signal);
    EXPECT_EQ(endOf(process), 0) << "it waits, perhaps for a click";
    EXPECT_THAT(restOf(process), Contains(lostLine(game.file)));
  }
}

TEST(EndSignals, ASecondEndsTheLastTryAtOnce) {
  SoundToSave game;
  Process& process = game.game.process();
  process.signal(SIGTERM);
  EXPECT_THAT(lastTryLine(process), HasSubstr("SIGTERM"));
  process.signal(SIGINT);
  EXPECT_EQ(endOf(process), -1);
  EXPECT_THAT(restOf(process), Not(Contains(lostLine(game.file))));
}

TEST(EndSignals, OneThatComesWhileTheBoxOfTheEndStandsEndsTheGameAtOnce) {
  SoundToSave game;
  RealGame& real = game.game;
  Driver& twin = real.twin();
  // A first launch asks for a vote, and leaves when it is refused.
  real.step("key Escape", [&] { twin.back(); });
  const Vec2 refusal = centreOnScreen(twin.find("btnNo"));
  real.step(
      RealGame::pointAt(refusal) + " click 1",
      [&] {
        twin.tap(refusal);
        twin.until("exit");
      },
      RealGame::Change::fleeting);
  const std::set<std::string> windows = windowsOn(real.display());
  const auto boxShows = [&] { return !std::ranges::includes(windows, windowsOn(real.display())); };
  // The twin stays.
  real.display().xdotool(RealGame::pointAt(centreOnScreen(twin.find("btnExit"))) + " click 1");
  ASSERT_TRUE(soon(boxShows));
  real.process().signal(SIGTERM);
  EXPECT_EQ(endOf(real.process()), -1);
  EXPECT_TRUE(soon([&] { return !boxShows(); })) << "the box stays";
}

/// The driver, reading its script from a pipe that the test writes.
class DriverProcess {
 public:
  /// `before` comes before the command, as `env` with what it is to change.
  explicit DriverProcess(const std::filesystem::path& documents, const std::string& before = {})
      : script_(makePipe(directory_.path() / "script")),
        process_(fmt::format("{}'{}' --documents '{}' '{}' 2>&1", before, PELLMIRE_DRIVER,
                             documents.string(), script_.string())),
        input_(script_) {}

  Process& process() { return process_; }

  /// Sends the commands, and waits for the answer of the last.
  void send(const std::string& commands) {
    input_ << commands << "state\n" << std::flush;
    readUntil(process_, [](const std::string& line) { return line.starts_with("{\"tick\""); });
  }
  /// Ends the script, which ends the driver as a quit ends the game.
  void close() { input_.close(); }

 private:
  static std::filesystem::path makePipe(const std::filesystem::path& path) {
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
    return path;
  }

  TemporaryDirectory directory_;
  std::filesystem::path script_;
  Process process_;
  std::ofstream input_;
};

TEST(EndSignals, EndTheDriverAfterTheLastTry) {
  struct Case {
    int signal;
    bool letGo;  ///< During the last try.
  };
  for (const auto [signal, letGo] :
       {Case{SIGTERM, true}, Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}}) {
    SCOPED_TRACE(fmt::format("{}, {}", strsignal(signal), letGo ? "let go" : "held"));
    const PreparedSave save;
    DriverProcess driver(save.path());
    driver.send("open menu\ntapon btnSettings\nwait 40\ntapon btnSound\n");
    std::optional<Hold> hold(std::in_place, save.path() / "settings.db");
    driver.send("quit\n");

    Process& process = driver.process();
    process.signal(signal);
    EXPECT_THAT(lastTryLine(process), HasSubstr(engine::signalName(signal)));
    if (letGo) hold.reset();
    EXPECT_EQ(endOf(process), 128 + signal);
    const std::vector<std::string> rest = restOf(process);
    hold.reset();
    if (letGo) {
      EXPECT_THAT(rest, Not(Contains(lostLine(save.path() / "settings.db"))));
      EXPECT_EQ(save.stored(Setting::SOUND), 0);
    } else {
      EXPECT_THAT(rest, Contains(lostLine(save.path() / "settings.db")));
      EXPECT_EQ(save.stored(Setting::SOUND), 1);
    }
  }
}

/// A course played to its end by its replay.
std::string courseWon() {
  std::ifstream replay(std::filesystem::path(PELLMIRE_REPLAYS) / "runner_1_1.drive");
  return (std::ostringstream() << replay.rdbuf()).str();
}

TEST(HangingFiles, HoldUpNeitherTheLaunchNorTheEnd) {
  enum class Hang { pipeAtTheJournal, openThatNeverReturns };
  for (const Hang hang : {Hang::pipeAtTheJournal, Hang::openThatNeverReturns}) {
    for (const std::optional<int> signal : {std::optional<int>(), std::optional(SIGTERM)}) {
      SCOPED_TRACE(fmt::format("{}, {}", hang == Hang::pipeAtTheJournal ? "a pipe" : "a stall",
                               signal ? "terminated" : "quit"));
      const PreparedSave save;
      std::string before;
      if (hang == Hang::pipeAtTheJournal) {
        ASSERT_EQ(mkfifo((save.path() / "world1.db-journal").c_str(), 0600), 0);
      } else {
        before = fmt::format(
            "env LD_PRELOAD='{}' PELLMIRE_STALL_OPEN=/world1.db "
            "ASAN_OPTIONS=verify_asan_link_order=0 ",
            PELLMIRE_STALLED_OPEN);
      }
      const auto launched = std::chrono::steady_clock::now();
      DriverProcess driver(save.path(), before);
      driver.send("open menu\n");
      EXPECT_LT(std::chrono::steady_clock::now() - launched, 10s);
      driver.send(courseWon());

      const auto ending = std::chrono::steady_clock::now();
      if (signal) {
        driver.process().signal(*signal);
      } else {
        driver.send("quit\n");
        driver.close();
      }
      EXPECT_EQ(endOf(driver.process()), signal ? 128 + *signal : 0);
      EXPECT_LT(std::chrono::steady_clock::now() - ending, 5s);
      EXPECT_EQ(save.saved.stars().at("1_1"), 3);
    }
  }
}

TEST(HangingFiles, ARelativeFolderStaysWhereItWasWhenTheWorkingDirectoryGoes) {
  const TemporaryDirectory root;
  const std::filesystem::path working = root.path() / "working";
  std::filesystem::create_directory(working);
  DriverProcess driver("../saves", fmt::format("env -C '{}' ", working.string()));
  driver.send("open menu\n");
  std::filesystem::remove(working);
  driver.send(courseWon());
  driver.close();
  EXPECT_EQ(endOf(driver.process()), 0);
  EXPECT_EQ(FreshState(root.path() / "saves").stars().at("1_1"), 3);
}

}  // namespace
}  // namespace pellmire
