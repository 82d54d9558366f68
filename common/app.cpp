#include "common/app.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace pellmire {
namespace {

namespace fs = std::filesystem;

Txt troubleText(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::full: return Txt::txtSaveFull;
    case SaveTrouble::denied: return Txt::txtSaveDenied;
    case SaveTrouble::fileDenied: return Txt::txtSaveFileDenied;
    case SaveTrouble::notFolder: return Txt::txtSaveNotFolder;
    case SaveTrouble::danglingLink: return Txt::txtSaveDanglingLink;
    case SaveTrouble::tooLong: return Txt::txtSaveTooLong;
    case SaveTrouble::taken: return Txt::txtSaveTaken;
    case SaveTrouble::locked: return Txt::txtSaveLocked;
    case SaveTrouble::unread: return Txt::txtSaveUnread;
    case SaveTrouble::cannotSetAside: return Txt::txtSaveCannotSetAside;
    case SaveTrouble::stalled: return Txt::txtSaveStalled;
    case SaveTrouble::other: return Txt::txtSaveFailed;
    case SaveTrouble::setAside: return Txt::txtSaveSetAside;
    case SaveTrouble::keptAside: return Txt::txtSaveKeptAside;
    case SaveTrouble::restored: return Txt::txtSaveRestored;
    case SaveTrouble::folderRemade: return Txt::txtSaveFolderRemade;
  }
  return Txt::txtSaveFailed;
}

/// One path as it is; several of one folder as the folder and their names.
std::string detailOf(const std::vector<fs::path>& where) {
  if (where.size() == 1) return where.front().string();
  const fs::path folder = where.front().parent_path();
  std::string names;
  for (const fs::path& path : where) {
    if (path.parent_path() != folder) return fmt::format("{}, …", where.front().string());
    names += fmt::format("{}{}", names.empty() ? "" : ", ", path.filename().string());
  }
  return fmt::format("{}: {}", folder.string(), names);
}

/// The screens that show the settings; a level or course goes on as it is.
constexpr std::array settingsScreens{"menu",       "games", "worlds", "levels_runner",
                                     "achivments", "help",  "info"};

}  // namespace

App::App(const Platform& platform, Paths directories, Size screenPixels, std::uint32_t seed,
         std::optional<FolderLock> lock, SaveWriter::StartThread startSaves)
    : font(platform.font),
      device(platform.device),
      paths(std::move(directories)),
      deployment(readDeployment(paths.assets / "deployment.toml")),
      screen(letterbox({WIDTH, HEIGHT}, screenPixels)),
      RANDOM(seed),
      translate(paths.assets / "texts.toml", settings),
      saved(paths.documents, device, std::move(lock), std::move(startSaves)),
      sounds(platform.speaker, settings),
      stage(letterbox({WIDTH, HEIGHT}, screenPixels)),
      banner(stage.overlay, screen, deployment.publisherId),
      notice(stage, font) {
  saved.onTrouble = [this](SaveTrouble trouble, const std::vector<fs::path>& where) {
    tell(trouble, where);
  };
  saved.onTroubleOver = [this](SaveTrouble trouble) {
    for (const Language language : {Language::ENG, Language::RUS}) {
      notice.withdraw(translate.in(language, troubleText(trouble)));
    }
  };
  saved.onLateSettings = [this] { takeLateSettings(); };
  stage.beforeTick = [this] { saved.deliver(); };
  // A player who leaves the window may put a file back meanwhile, or end the game from outside.
  stage.onSuspend = [this] { saved.review(); };
  saved.open();
}

App::~App() {
  // The notice goes before the saves.
  saved.onTrouble = nullptr;
  saved.onTroubleOver = nullptr;
  saved.onLateSettings = nullptr;
  stage.onSuspend = nullptr;
  // Whatever a tick threw, the saves have their last pass (see ~SavedState, which throws nothing).
}

void App::tell(SaveTrouble trouble, const std::vector<fs::path>& where) {
  // In the stored language, which the mirror takes only on the way to the menu.
  Settings stored = settings;
  saved.load(stored, {Setting::LANGUAGE});
  const std::string text = translate.in(stored.language(), troubleText(trouble));
  if (!isEvent(trouble)) {
    notice.show(text, detailOf(where));
    return;
  }
  std::vector<fs::path>& named = named_[text];
  if (!notice.has(text)) named.clear();
  for (const fs::path& path : where) {
    if (std::ranges::count(named, path) == 0) named.push_back(path);
  }
  notice.show(text, detailOf(named));
}

void App::takeLateSettings() {
  const Scene* scene = stage.director.current();
  if (!scene) return;  // the launch loads them on its way to the menu
  const bool music = settings.on(Setting::MUSIC);
  saved.load(settings);
  if (settings.on(Setting::MUSIC) != music) music ? sounds.stopAll() : sounds.playMusic();
  const std::string& shown = stage.director.currentName();
  if (std::ranges::count(settingsScreens, shown) > 0) stage.director.renew();
}

std::string App::endSaves() {
  std::string lines;
  for (const Unkept& file : saved.end()) {
    std::string what;
    switch (file.what) {
      case Unkept::What::settings: what = translate(Txt::txtUnkeptSettings); break;
      case Unkept::What::cups:
        what = fmt::format(fmt::runtime(translate(Txt::txtUnkeptCups)), file.world);
        break;
      case Unkept::What::stars: what = translate(Txt::txtUnkeptStars); break;
      case Unkept::What::vote: what = translate(Txt::txtUnkeptVote); break;
    }
    lines += fmt::format("{}{} — {}", lines.empty() ? "" : "\n", what, file.file.string());
  }
  if (lines.empty()) return {};
  return fmt::format(fmt::runtime(translate(Txt::txtSaveLostAtQuit)), lines);
}

}  // namespace pellmire
