/*
 * Tries to lock the documents folder and, when that is refused, throws the refusal again with a
 * text for the player in the language of the saves.
 */
#include "shell/take_folder.h"

#include <fmt/core.h>

#include "common/translate.h"
#include "saves/saved_state.h"

namespace pellmire {

FolderLock takeFolder(const Paths& paths) {
  try {
    return FolderLock(paths.documents);
  } catch (const FolderRefused& refusal) {
    // Read without changing any file.
    Settings settings;
    // Has to come before the translator is built from these settings, which start out fresh here.
    SavedState::peekLanguage(paths.documents, settings);
    const Translate translate(paths.assets / "texts.toml", settings);
    const std::string folder = refusal.folder.string();
    const std::string words =
        refusal.reason == FolderRefused::Reason::taken
            ? fmt::format(fmt::runtime(translate(Txt::txtAlreadyRunning)), folder)
            : fmt::format(fmt::runtime(translate(Txt::txtFolderUnusable)), folder, refusal.cause);
    // Reason, folder and cause pass on unchanged; the words are what is added.
    throw FolderRefused(refusal.reason, refusal.folder, refusal.cause, words);
  }
}

}  // namespace pellmire
