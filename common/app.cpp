#include "common/app.h"

#include <utility>

namespace pellmire {
namespace {

Txt troubleText(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::full: return Txt::txtSaveFull;
    case SaveTrouble::denied: return Txt::txtSaveDenied;
    case SaveTrouble::notFolder: return Txt::txtSaveNotFolder;
    case SaveTrouble::locked: return Txt::txtSaveLocked;
    case SaveTrouble::other: return Txt::txtSaveFailed;
  }
  return Txt::txtSaveFailed;
}

}  // namespace

App::App(const Platform& platform, Paths directories, Size screenPixels, std::uint32_t seed)
    : font(platform.font),
      device(platform.device),
      paths(std::move(directories)),
      deployment(readDeployment(paths.assets / "deployment.toml")),
      screen(letterbox({WIDTH, HEIGHT}, screenPixels)),
      RANDOM(seed),
      translate(paths.assets / "texts.toml", settings),
      saved(paths.documents, device),
      sounds(platform.speaker, settings),
      stage(letterbox({WIDTH, HEIGHT}, screenPixels)),
      banner(stage.overlay, screen, deployment.publisherId),
      notice(stage, font) {
  saved.onTrouble = [this, told = false](SaveTrouble trouble) mutable {
    if (std::exchange(told, true)) return;
    notice.show(translate(troubleText(trouble)), paths.documents.string());
  };
}

}  // namespace pellmire
