#pragma once

#include <filesystem>
#include <string>

#include "saves/table.h"

namespace pellmire {

/// What the player is told of the saves. Most last while the file or folder stays so; those that
/// `isEvent` names are told once, as they happen.
enum class SaveTrouble {
  full,            ///< No room on the disk.
  denied,          ///< The folder may not be written.
  fileDenied,      ///< The file may not be written.
  notFolder,       ///< Something else stands where the folder should be.
  danglingLink,    ///< The folder is a link to a folder that is not there and cannot be made.
  tooLong,         ///< The folder's path is too long for the files' names.
  taken,           ///< The folder was made again, and another game took it first.
  locked,          ///< Another program holds the file for longer than the wait.
  unread,          ///< Another program has held the file since before it could be read.
  cannotSetAside,  ///< The file is damaged, and its folder will not let it be moved.
  stalled,         ///< A try of the file has not come back: its drive may have stopped.
  other,
  setAside,      ///< A damaged file was moved aside and begun afresh; `where` is its new name.
  keptAside,     ///< The same while the game knew the file: all that it knew was put back.
  restored,      ///< Another program emptied, removed or replaced the file; all was put back.
  folderRemade,  ///< The folder vanished; it was made again and all was put back.
};

/// Whether the trouble is told once, as it happens, rather than lasting.
constexpr bool isEvent(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::setAside:
    case SaveTrouble::keptAside:
    case SaveTrouble::restored:
    case SaveTrouble::folderRemade: return true;
    default: return false;
  }
}

/// Whether the trouble is the folder's, whichever file met it, and so over once any file is kept.
constexpr bool ofFolder(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::full:
    case SaveTrouble::denied:
    case SaveTrouble::notFolder:
    case SaveTrouble::danglingLink:
    case SaveTrouble::tooLong:
    case SaveTrouble::taken: return true;
    default: return false;
  }
}

/// What the saves' thread has done, as the game hears of it.
struct SaveNews {
  enum class Kind {
    read,     ///< `rows` are the file's, as they were when it was read.
    kept,     ///< The file holds the rows that it was given.
    trouble,  ///< `trouble`, at `where`.
    log       ///< `line` is for the console.
  };
  Kind kind;
  std::string file;  ///< Empty for the folder.
  Rows rows;
  SaveTrouble trouble = SaveTrouble::other;
  std::filesystem::path where;
  std::string line;
};

}  // namespace pellmire
