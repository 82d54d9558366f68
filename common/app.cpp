#include "common/app.h"

#include <utility>

namespace pellmire {
namespace {

Txt troubleText(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::full: return Txt::txtSaveFull;
    case SaveTrouble::denied: return Txt::txtSaveDenied;
    case SaveTrouble::fileDenied: return Txt::txtSaveFileDenied;
    case SaveTrouble::notFolder: return Txt::txtSaveNotFolder;
    case SaveTrouble::locked: return Txt::txtSaveLocked;
    case SaveTrouble::unread: return Txt::txtSaveUnread;
    case SaveTrouble::cannotSetAside: return Txt::txtSaveCannotSetAside;
    case SaveTrouble::other: return Txt::txtSaveFailed;
    case SaveTrouble::setAside: return Txt::txtSaveSetAside;
  }
  return Txt::txtSaveFailed;
}

}  // namespace

App::App(const Platform& platform, Paths directories, Size screenPixels, std::uint32_t seed,
         SaveFiles::Worker saver)
    : font(platform.font),
      device(platform.device),
      paths(std::move(directories)),
      deployment(readDeployment(paths.assets / "deployment.toml")),
      screen(letterbox({WIDTH, HEIGHT}, screenPixels)),
      RANDOM(seed),
      translate(paths.assets / "texts.toml", settings),
      saved(paths.documents, device, saver),
      sounds(platform.speaker, settings),
      stage(letterbox({WIDTH, HEIGHT}, screenPixels)),
      banner(stage.overlay, screen, deployment.publisherId),
      notice(stage, font) {
  // A failure is told when it is the first since the launch or since something was saved, or
  // when its cause is new; every file set aside is told.
  saved.onTrouble = [this](SaveTrouble trouble, const std::filesystem::path& where) {
    if (trouble != SaveTrouble::setAside && std::exchange(lastTold_, trouble) == trouble) return;
    // In the stored language, which the mirror takes only on the way to the menu.
    Settings stored = settings;
    saved.load(stored, {Setting::LANGUAGE});
    notice.show(translate.in(stored.language(), troubleText(trouble)), where.string());
  };
  saved.onSaved = [this] { lastTold_.reset(); };
  stage.beforeTick = [this] { saved.deliver(); };
  saved.open();
}

App::~App() {
  // The notice goes before the saves.
  saved.onTrouble = nullptr;
  saved.onSaved = nullptr;
  saved.finish();
}

}  // namespace pellmire
