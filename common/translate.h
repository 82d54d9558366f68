#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "saves/settings.h"

namespace pellmire {

/// The texts' names; the first seven are numbered lists.
enum class Txt {
  txtAchivments,
  txtDescription,
  txtMonsterName,
  txtMonsterDescription,
  txtWeaponName,
  txtWeaponDescription,
  txtCaptionWorld,
  txtCaptionAchivments,
  txtNotAvailable,
  txtChooseGameMode,
  txtMonsterNotAva,
  txtLoading,
  txtQuit,
  txtVote,
  txtPause,
  txtLevel,
  txtComplete,
  txtTryAgain,
  txtHelpCamp,
  txtHelpKaka,
  txtHelpLive,
  txtHelpDesertIce,
  txtHelpPinch,
  txtHelpShoot,
  txtHelpVihod,
  txtHelpChooseWeapon,
  txtHelpMonsters,
  txtRunningJump,
  txtRunningParachute,
  txtRunningShield,
  txtRunningPunch,
  txtRunningGravity,
  txtSaveFull,
  txtSaveDenied,
  txtSaveNotFolder,
  txtSaveLocked,
  txtSaveFailed,
  txtSaveSetAside,
  txtSaveFileDenied,
  txtSaveUnread,
  txtSaveCannotSetAside,
  txtSaveStalled,
  txtSaveLostAtQuit,
  txtAlreadyRunning,
  txtFolderUnusable,
  txtSaveDanglingLink,
  txtSaveTooLong,
  txtSaveTaken,
  txtSaveKeptAside,
  txtSaveRestored,
  txtSaveFolderRemade,
  txtUnkeptSettings,
  txtUnkeptCups,
  txtUnkeptStars,
  txtUnkeptVote
};

/// The text whose keys begin with `prefix`, such as "txtPause_".
std::optional<Txt> textWithPrefix(std::string_view prefix);

/// The translation table: every text under a key made of its prefix and a language code.
class Translate {
 public:
  /// Throws, naming the file, unless it holds every text in both languages.
  Translate(const std::filesystem::path& file, const Settings& settings);

  /// The text in the current language; `number` picks the entry of a list, from 1.
  const std::string& operator()(Txt text, int number = 1) const;
  /// The text in the language given.
  const std::string& in(Language language, Txt text) const;

 private:
  const Settings& settings_;
  std::map<std::pair<Txt, Language>, std::vector<std::string>> texts_;
};

}  // namespace pellmire
