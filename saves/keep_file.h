#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "saves/table.h"
#include "saves/trouble.h"

namespace pellmire {

/// What one try asks of one file of the folder.
struct FileWork {
  std::string file;              ///< Its name in the folder; empty for the folder itself.
  const Table* table = nullptr;  ///< Of a database; none for a marker file.
  std::optional<Rows> rows;      ///< What the file is to hold; none to read it only.
  std::optional<Rows> stored;    ///< What it held when it was last kept or read, if that is known.
};

/// What came of one try.
struct FileOutcome {
  enum class Result { done, held, failed };
  Result result = Result::failed;
  Rows rows;  ///< What the file holds now, when done.
  SaveTrouble trouble = SaveTrouble::other;
  std::filesystem::path where;  ///< What the trouble is of.
  std::string why;              ///< For the console.
  /// Told along the way: a file set aside, found changed or read-only.
  std::vector<SaveNews> news;
};

/// One try, at once and on the calling thread: opens the file, takes it as the game's own (or
/// sets it aside and begins it afresh), makes the rows that the game needs and brings it to
/// `work.rows` in one transaction. A held file fails at once as held. The folder itself is tried
/// by making a file in it.
FileOutcome tryFile(const std::filesystem::path& folder, const FileWork& work);

/// Whether a new file can be made in the folder (making the folder if need be), and if not, why.
std::optional<SaveTrouble> folderTrouble(const std::filesystem::path& folder);

}  // namespace pellmire
