#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "saves/save_writer.h"
#include "saves/settings.h"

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

/// What the game changed and could not keep, by its file.
struct Unkept {
  enum class What { settings, cups, stars, vote };
  What what;
  int world = 0;  ///< Of cups.
  std::filesystem::path file;
};

/// The game's progress and settings as this launch knows them: read from the files, then won and
/// changed. What it knows is what every screen shows; the files are where it is kept, each brought
/// to what the game knows for it by a thread of their own, so that no frame waits on one. One game
/// to a folder makes this safe: no other copy writes the files while the game runs.
///
/// A file that cannot be read yet is known as nothing (its levels show locked) until it can be;
/// what the player changes meanwhile is kept aside and made on top of what is read.
class SavedState {
 public:
  /// A change to a file's rows.
  using Change = std::function<void(Rows&)>;

  /// Without a lock the folder is taken as it stands.
  SavedState(std::filesystem::path documents, engine::Device& device,
             std::optional<FolderLock> lock = std::nullopt,
             SaveWriter::StartThread startThread = SaveWriter::ownThread);
  /// The last pass, if `end` has not been called; it throws nothing.
  ~SavedState();

  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

  /// Reads the stored language into `mirrors` without creating or changing any file.
  static void peekLanguage(const std::filesystem::path& documents, Settings& mirrors);

  /// Told of a lasting trouble with every file or folder that is in it now, whenever that set
  /// changes; and of each trouble that happens once, with its file or new name.
  std::function<void(SaveTrouble, const std::vector<std::filesystem::path>&)> onTrouble;
  /// Told when no file or folder is in that lasting trouble any more.
  std::function<void(SaveTrouble)> onTroubleOver;
  /// Told when the settings are read after the screens were first shown.
  std::function<void()> onLateSettings;

  /// The first-run set-up: checks that the folder can be written and reads every file, adding
  /// only what is missing.
  void open();
  /// Reopens a locked level 1 and raises the status of every world from its cups; a file read
  /// later gets the same when it is read.
  void reviseWorlds();
  /// Whether files are still being read or written without trouble; the launch waits for them.
  bool launchWaits() const { return writer_.untroubled(); }

  /// Takes in what has happened to the files; the game calls it before every tick.
  void deliver();
  /// Changes whenever progress read from a file appears.
  int version() const { return version_; }

  /// Loads the mirrors of the rows named, or of all; a row not known leaves its mirror as it was.
  void load(Settings& mirrors, std::initializer_list<Setting> only = {});
  /// The settings save: those of `SOUND`, `MUSIC` and `LANGUAGE` that the player has changed.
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

  bool hasVoted();
  void markVoted();

  /// Files whose work is not yet done.
  std::size_t unkept() const { return writer_.unkept(); }
  /// Has every file read again, off the frame, and any that another program put back or changed
  /// since the game last wrote it brought back to what the game knows, and told.
  void review();
  /// Returns once nothing is being done or could be done now (see SaveWriter::settle), and takes
  /// it in.
  void settle();
  /// Quitting: reviews the files, tries what waits once more, for up to `SaveWriter::lockWait` in
  /// all, until nothing is left that could be done, and names on the console what could still not
  /// be kept. Gives it.
  std::vector<Unkept> end();

 private:
  /// What is known of one file.
  struct Known {
    std::optional<Rows> rows;
    /// The player's changes made before its rows were known, in order.
    std::vector<Change> unapplied;
    bool asked = false;
  };

  Known& known(const std::string& file);
  /// Makes the change to what is known and brings the file to it.
  void change(const std::string& file, const Change& change);
  void keep(const std::string& file, const Rows& rows);
  /// What the rows read need, whenever they are read: level 1 open, each world's status.
  void revise(const std::string& file);
  /// Once a world's cups are all won: the status that they earn.
  std::optional<int> statusEarned(int world);
  void raiseStatus(int world);
  void take(SaveNews news);
  void takeTrouble(const SaveNews& news);
  /// Tells the files that are in the trouble now.
  void tellTrouble(SaveTrouble trouble);

  SaveWriter writer_;
  engine::Device& device_;
  std::map<std::string, Known> known_;
  /// The lasting troubles, by file, with the path told.
  std::map<std::string, std::pair<SaveTrouble, std::filesystem::path>> troubles_;
  bool revised_ = false;
  std::optional<std::vector<Unkept>> ended_;
  int version_ = 0;
  int keeps_ = 0;  ///< Rows handed to the writer so far.
};

/// "3_2": how the runner table names a course.
std::string courseCode(int monster, int course);

}  // namespace pellmire
