#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/save_files.h"
#include "common/settings.h"
#include "common/vocabulary.h"
#include "engine/platform.h"

namespace pellmire {

/// A level's `Kubok`, numbered as it is stored and as the cups' strip shows it.
enum class Cup { open = 0, gold = 1, silver = 2, bronze = 3, locked = 4, lost = 4 };

constexpr bool isWon(Cup cup) { return cup >= Cup::gold && cup <= Cup::bronze; }

struct LevelResult {
  int world = 1;
  int level = 1;
  Cup cup = Cup::lost;
  std::map<Setting, int> counters;  ///< To be added to the totals of these rows.
};

/// The game's progress and settings as this launch knows them: read from the files, then won and
/// changed. What it knows is what every screen shows; the files are where it is kept, by a thread
/// of their own, so that no frame waits on one. One game to a folder makes this safe: no other
/// copy writes the files while the game runs.
///
/// A file that cannot be read yet is known as nothing (its levels show locked) until it can be;
/// what is changed meanwhile is kept and made once it is known.
class SavedState {
 public:
  SavedState(std::filesystem::path documents, Device& device,
             SaveFiles::Worker worker = SaveFiles::Worker::ownThread)
      : files_(std::move(documents), worker), device_(device) {}
  ~SavedState() { finish(); }

  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

  /// Reads the stored language into `mirrors` without creating or changing any file.
  static void peekLanguage(const std::filesystem::path& documents, Settings& mirrors);

  /// Told of each new trouble, with the folder or file, and of each file set aside, with its new
  /// name.
  std::function<void(SaveTrouble, const std::filesystem::path&)> onTrouble;
  /// Told of each write that has been kept.
  std::function<void()> onSaved;

  /// The first-run set-up: checks that the folder can be written and reads every file, adding
  /// only what is missing.
  void open();
  /// Reopens a locked level 1 and raises the status of every world from its cups.
  void reviseWorlds();
  /// Whether files are still being read or written without trouble; the launch waits for them.
  bool reading() const { return files_.waiting(); }

  /// Takes in what has happened to the files; the game calls it before every tick.
  void deliver();
  /// Changes whenever progress read from a file appears.
  int version() const { return version_; }

  /// Loads the mirrors of the rows named, or of all; a row not known leaves its mirror as it was.
  void load(Settings& mirrors, std::initializer_list<Setting> only = {});
  /// The settings save: `SOUND`, `MUSIC` and `LANGUAGE`.
  void saveSwitches(const Settings& mirrors);
  void markMet(Setting flag);

  /// By level number; a level without a known row is left out.
  std::map<int, Cup> cups(int world);
  /// Keeps a better cup, opens the next level and brings the settings table up to date.
  void saveResult(const LevelResult& result);

  /// 0 to 3, by `courseCode`.
  std::map<std::string, int> stars();
  /// Keeps a better count.
  void saveStars(int monster, int course, int stars);

  bool hasVoted() const;
  void markVoted();

  /// Reads and writes not yet done.
  std::size_t pendingWrites() const { return files_.pending(); }
  /// Returns once nothing is being done or could be done now (see SaveFiles::settle).
  void settle() { files_.settle(); }
  /// Waits until everything is done, or for `patience`, and takes it in; whether it is done.
  bool flush(SaveFiles::Clock::duration patience = 2 * SaveFiles::lockWait);
  /// At the end: tries what waits once more, waiting for held files, and names on the console
  /// each file whose writes could still not be made. Gives those files.
  std::vector<std::filesystem::path> finish();

 private:
  /// What is known of one file.
  struct Known {
    std::optional<Rows> rows;
    /// Changes made before its rows were known, in order.
    std::vector<SaveFiles::Change> unapplied;
    bool asked = false;
  };

  Known& known(const std::string& file);
  /// Makes the change to what is known, and to the file.
  void change(const std::string& file, SaveFiles::Change change);
  /// Once a world's cups are all won: the status that they earn.
  std::optional<int> statusEarned(int world);
  void raiseStatus(int world);
  void take(SaveNews news);

  SaveFiles files_;
  Device& device_;
  std::map<std::string, Known> known_;
  int version_ = 0;
};

/// "3_2": how the runner table names a course.
std::string courseCode(int monster, int course);

}  // namespace pellmire
