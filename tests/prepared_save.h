#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/database.h"
#include "common/saved_state.h"
#include "tools/driver/driver.h"

namespace pellmire {

/// A documents directory as a first launch leaves it, for a test to edit and inspect.
struct PreparedSave {
  PreparedSave(std::initializer_list<std::pair<Setting, int>> rows = {}) {
    saved.createSettings();
    saved.createWorlds();
    saved.createRunner();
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
  SavedState saved{path(), device};
};

}  // namespace pellmire
