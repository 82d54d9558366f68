#include "common/translate.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "common/toml_file.h"

namespace pellmire {
namespace {

struct TextForm {
  Txt text;
  std::string_view prefix;
  std::size_t entries = 1;
};

constexpr auto textForms = std::to_array<TextForm>({
    {Txt::txtAchivments, "txtAchivments_", 22},
    {Txt::txtDescription, "txtDescription_", 22},
    {Txt::txtMonsterName, "txtMonsterName_", 18},
    {Txt::txtMonsterDescription, "txtMonsterDescription_", 18},
    {Txt::txtWeaponName, "txtWeaponName_", 6},
    {Txt::txtWeaponDescription, "txtWeaponDescription_", 6},
    {Txt::txtCaptionWorld, "txtCaptionWorld_", 4},
    {Txt::txtCaptionAchivments, "txtCaptionAchivments_"},
    {Txt::txtNotAvailable, "txtNotAvailable_"},
    {Txt::txtChooseGameMode, "txtChooseGameMode_"},
    {Txt::txtMonsterNotAva, "txtMonsterNotAva_"},
    {Txt::txtLoading, "txtLoading_"},
    {Txt::txtQuit, "txtQuit_"},
    {Txt::txtVote, "txtVote_"},
    {Txt::txtPause, "txtPause_"},
    {Txt::txtLevel, "txtLevel_"},
    {Txt::txtComplete, "txtComplete_"},
    {Txt::txtTryAgain, "txtTryAgain_"},
    {Txt::txtHelpCamp, "txtHelpCamp_"},
    {Txt::txtHelpKaka, "txtHelpKaka_"},
    {Txt::txtHelpLive, "txtHelpLive_"},
    {Txt::txtHelpDesertIce, "txtHelpDesertIce_"},
    {Txt::txtHelpPinch, "txtHelpPinch_"},
    {Txt::txtHelpShoot, "txtHelpShoot_"},
    {Txt::txtHelpVihod, "txtHelpVihod_"},
    {Txt::txtHelpChooseWeapon, "txtHelpChooseWeapon_"},
    {Txt::txtHelpMonsters, "txtHelpMonsters_"},
    {Txt::txtRunningJump, "txtRunningJump_"},
    {Txt::txtRunningParachute, "txtRunningParachute_"},
    {Txt::txtRunningShield, "txtRunningShield_"},
    {Txt::txtRunningPunch, "txtRunningPunch_"},
    {Txt::txtRunningGravity, "txtRunningGravity_"},
    {Txt::txtSaveFull, "txtSaveFull_"},
    {Txt::txtSaveDenied, "txtSaveDenied_"},
    {Txt::txtSaveNotFolder, "txtSaveNotFolder_"},
    {Txt::txtSaveLocked, "txtSaveLocked_"},
    {Txt::txtSaveFailed, "txtSaveFailed_"},
    {Txt::txtSaveSetAside, "txtSaveSetAside_"},
    {Txt::txtSaveFileDenied, "txtSaveFileDenied_"},
    {Txt::txtSaveUnread, "txtSaveUnread_"},
    {Txt::txtSaveCannotSetAside, "txtSaveCannotSetAside_"},
    {Txt::txtSaveStalled, "txtSaveStalled_"},
    {Txt::txtSaveLostAtQuit, "txtSaveLostAtQuit_"},
    {Txt::txtAlreadyRunning, "txtAlreadyRunning_"},
    {Txt::txtFolderUnusable, "txtFolderUnusable_"},
    {Txt::txtSaveDanglingLink, "txtSaveDanglingLink_"},
    {Txt::txtSaveTooLong, "txtSaveTooLong_"},
    {Txt::txtSaveTaken, "txtSaveTaken_"},
    {Txt::txtSaveKeptAside, "txtSaveKeptAside_"},
    {Txt::txtSaveRestored, "txtSaveRestored_"},
    {Txt::txtSaveFolderRemade, "txtSaveFolderRemade_"},
    {Txt::txtUnkeptSettings, "txtUnkeptSettings_"},
    {Txt::txtUnkeptCups, "txtUnkeptCups_"},
    {Txt::txtUnkeptStars, "txtUnkeptStars_"},
    {Txt::txtUnkeptVote, "txtUnkeptVote_"},
});

}  // namespace

std::optional<Txt> textWithPrefix(std::string_view prefix) {
  const auto* form = std::ranges::find(textForms, prefix, &TextForm::prefix);
  return form == textForms.end() ? std::nullopt : std::optional(form->text);
}

Translate::Translate(const std::filesystem::path& file, const Settings& settings)
    : settings_(settings) {
  const TomlFile table(file);
  for (const TextForm& form : textForms) {
    for (const Language language : {Language::ENG, Language::RUS}) {
      texts_[{form.text, language}] =
          table.texts(fmt::format("{}{}", form.prefix, toText(language)), form.entries);
    }
  }
}

const std::string& Translate::in(Language language, Txt text) const {
  return texts_.at({text, language}).at(0);
}

const std::string& Translate::operator()(Txt text, int number) const {
  return texts_.at({text, settings_.language()}).at(static_cast<std::size_t>(number - 1));
}

}  // namespace pellmire
