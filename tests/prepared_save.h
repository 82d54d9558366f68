#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "saves/database.h"
#include "saves/saved_state.h"
#include "tools/driver/driver.h"

namespace pellmire {

/// Waits until every file holds what the game knows, taking in what happens; false if that takes
/// longer than a held file is waited for at the end, and again.
inline bool keptSoon(SavedState& saved) {
  const auto by =
      std::chrono::steady_clock::now() + 2 * SaveWriter::lockWait + SaveWriter::retryInterval;
  for (;;) {
    saved.settle();
    if (saved.unkept() == 0) return true;
    if (std::chrono::steady_clock::now() > by) return false;
    std::this_thread::sleep_for(SaveWriter::pollInterval);
  }
}

/// Runs ticks, in real time, until the condition holds or the time is up.
inline bool within(Driver& game, std::chrono::steady_clock::duration time,
                   const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + time;
       std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    game.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return condition();
}

/// The saved state as a new launch finds it in the folder: each call reads the files afresh, and
/// returns once its writes are in them.
class FreshState {
  template <class Read>
  auto reading(Read read) const {
    SavedState saved(documents_, device_);
    read(saved);  // which asks for the file
    saved.settle();
    return read(saved);
  }
  template <class Write>
  void writing(Write write) const {
    SavedState saved(documents_, device_);
    saved.open();  // so that a change is made to what the files hold
    saved.settle();
    write(saved);
    saved.settle();
  }

 public:
  explicit FreshState(std::filesystem::path documents) : documents_(std::move(documents)) {}

  std::map<int, Cup> cups(int world) const {
    return reading([&](SavedState& saved) { return saved.cups(world); });
  }
  std::map<std::string, int> stars() const {
    return reading([](SavedState& saved) { return saved.stars(); });
  }
  void load(Settings& mirrors) const {
    reading([&](SavedState& saved) { return (saved.load(mirrors), 0); });
  }
  bool hasVoted() const {
    return reading([](SavedState& saved) { return saved.hasVoted(); });
  }

  void saveResult(const LevelResult& result) const {
    writing([&](SavedState& saved) { saved.saveResult(result); });
  }
  void saveStars(int monster, int course, int stars) const {
    writing([&](SavedState& saved) { saved.saveStars(monster, course, stars); });
  }
  void saveSwitches(const Settings& mirrors) const {
    writing([&](SavedState& saved) { saved.saveSwitches(mirrors); });
  }
  void markMet(Setting flag) const {
    writing([&](SavedState& saved) { saved.markMet(flag); });
  }

 private:
  std::filesystem::path documents_;
  mutable Recorder device_{nullptr};
};

/// A documents directory as a first launch leaves it, for a test to edit and inspect.
struct PreparedSave {
  PreparedSave(std::initializer_list<std::pair<Setting, int>> rows = {}) {
    {
      SavedState first(path(), device);
      first.open();
      first.settle();
    }
    for (const auto& [row, value] : rows) set(row, value);
  }

  const std::filesystem::path& path() const { return directory.path(); }
  DriverOptions options() const { return {.documents = path()}; }

  /// Runs a statement; gives the first column of its rows.
  std::vector<std::string> sql(const std::string& file, std::string_view statement,
                               std::initializer_list<Database::Value> values = {}) const {
    std::vector<std::string> rows;
    Database(path() / file).run(statement, values, [&](const Database::Row& row) {
      rows.push_back(row.text(0));
    });
    return rows;
  }

  void set(Setting row, int value) const {
    sql("settings.db", "UPDATE setup SET value = ? WHERE name = ?", {value, toText(row)});
  }
  int stored(Setting row) const {
    return std::stoi(
        sql("settings.db", "SELECT value FROM setup WHERE name = ?", {toText(row)}).at(0));
  }

  /// Every monster and weapon.
  void meetAll() const { sql("settings.db", "UPDATE setup SET value = 1 WHERE id >= 24"); }

  /// One digit for each level from the first on.
  void setCups(int world, std::string_view cups) const {
    sql("world" + std::to_string(world) + ".db",
        "UPDATE levels SET Kubok = substr(?1, Level, 1) WHERE Level <= length(?1)", {cups});
  }

  const TemporaryDirectory directory;
  Recorder device{nullptr};
  const FreshState saved{path()};
};

}  // namespace pellmire
