#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "common/settings.h"
#include "common/vocabulary.h"
#include "engine/platform.h"

namespace pellmire {

class Database;

/// A level's `Kubok`, numbered as it is stored and as the cups' strip shows it.
enum class Cup { open = 0, gold = 1, silver = 2, bronze = 3, locked = 4, lost = 4 };

constexpr bool isWon(Cup cup) { return cup >= Cup::gold && cup <= Cup::bronze; }

struct LevelResult {
  int world = 1;
  int level = 1;
  Cup cup = Cup::lost;
  std::map<Setting, int> counters;  ///< To be added to the totals of these rows.
};

/// The files in the documents directory. Each operation opens a file, does its work in one
/// transaction and closes it. One that fails writes a line to the log and changes nothing, and a
/// failed read finds no rows.
class SavedState {
 public:
  /// The shape in which the game makes a table.
  struct Table;

  SavedState(std::filesystem::path documents, Device& device)
      : documents_(std::move(documents)), device_(device) {}

  /// The first-run set-up: each step adds only what is missing.
  void createSettings();
  void createWorlds();
  void createRunner();
  /// Reopens a locked level 1 and recomputes the status of every world.
  void reviseWorlds();

  bool hasSettings() const;
  /// Loads the mirrors of the rows named, or of all; a missing row leaves its mirror as it was.
  void load(Settings& mirrors, std::initializer_list<Setting> only = {});
  /// The settings save: `SOUND`, `MUSIC` and `LANGUAGE`.
  void saveSwitches(const Settings& mirrors);
  void markMet(Setting flag);

  /// By level number; a level without a row is left out.
  std::map<int, Cup> cups(int world);
  /// Keeps a better cup, opens the next level and brings the settings table up to date.
  void saveResult(const LevelResult& result);

  /// 0 to 3, by `courseCode`.
  std::map<std::string, int> stars();
  /// Keeps a better count.
  void saveStars(int monster, int course, int stars);

  bool hasVoted() const;
  void markVoted();

 private:
  using Work = std::function<void(Database&)>;

  /// Both return whether the work was done; neither touches a file whose table has another shape.
  bool read(const std::string& file, const Table& table, const Work& work);
  bool write(const std::string& file, const Table& table, const Work& work);
  bool exists(const std::string& file) const;

  std::filesystem::path documents_;
  Device& device_;
};

/// "3_2": how the runner table names a course.
std::string courseCode(int monster, int course);

}  // namespace pellmire
