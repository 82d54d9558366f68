#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "common/vocabulary.h"
#include "engine/platform.h"

namespace pellmire {

class Database;
class DatabaseError;

/// A level's `Kubok`, numbered as it is stored and as the cups' strip shows it.
enum class Cup { open = 0, gold = 1, silver = 2, bronze = 3, locked = 4, lost = 4 };

constexpr bool isWon(Cup cup) { return cup >= Cup::gold && cup <= Cup::bronze; }

/// Why a save could not be kept, as the player is told it.
/// What the player is told of the saves: why one could not be kept, or that a file was set aside.
enum class SaveTrouble { full, denied, notFolder, locked, other, setAside };

struct LevelResult {
  int world = 1;
  int level = 1;
  Cup cup = Cup::lost;
  std::map<Setting, int> counters;  ///< To be added to the totals of these rows.
};

/// The files in the documents directory. Each operation opens a file, does its work in one
/// transaction and closes it; one that fails writes a line to the log and changes nothing.
///
/// A failed read finds no rows. A failed write is kept and tried again, in order, at the start of
/// every later save (and of a read of its file), and each is reported through `onTrouble`. A file
/// that the game cannot take as its own (damaged, or holding its table in a shape that the game's
/// statements cannot use) is set aside under a new name and begun afresh.
class SavedState {
 public:
  /// The shape in which the game makes a table.
  struct Table;

  SavedState(std::filesystem::path documents, Device& device)
      : documents_(std::move(documents)), device_(device) {}

  /// Reads the stored language into `mirrors` without creating or changing any file.
  static void peekLanguage(const std::filesystem::path& documents, Settings& mirrors);

  /// Told of each write that fails, with the folder, and of each file set aside, with its new
  /// name.
  std::function<void(SaveTrouble, const std::filesystem::path&)> onTrouble;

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

  /// Writes that failed and wait for their next try.
  std::size_t pendingWrites() const { return pending_.size(); }

 private:
  using Work = std::function<void(Database&)>;

  struct Write {
    std::string file;
    const Table* table;
    Work work;          ///< Holds its values, since it may run later.
    std::string reads;  ///< Another file that the work reads; it waits behind that one's writes.

    bool touches(const std::string& name) const { return file == name || reads == name; }
  };

  /// Both return whether the work was done now. A write waits behind the failed ones of its file.
  bool read(const std::string& file, const Table& table, const Work& work);
  bool write(const std::string& file, const Table& table, Work work, std::string reads = {});
  /// Raises the world's status from its cups, which it reads from the world's file and gives.
  std::map<int, Cup> raiseStatus(Database& settings, int world);
  /// Tries the writes that wait, of one file or of all, in order; a file's later writes wait
  /// behind its first failure. False if a file was still locked, since it has been waited for.
  bool retryPending(std::optional<std::string> only = {});
  /// One try, in one transaction. Throws a DatabaseError.
  void open(const std::string& file, const Table& table, bool writing, const Work& work);
  void setAside(const std::string& file, const std::string& reason);
  void report(const std::string& file, const DatabaseError& error);
  bool exists(const std::string& file) const;

  std::filesystem::path documents_;
  Device& device_;
  std::vector<Write> pending_;
};

/// "3_2": how the runner table names a course.
std::string courseCode(int monster, int course);

}  // namespace pellmire
