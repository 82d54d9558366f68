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
    case SaveTrouble::setAside: return Txt::txtSaveSetAside;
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
  // Once a launch for the failures, and once for the files set aside.
  saved.onTrouble = [this, toldOfFailure = false, toldOfSetAside = false](
                        SaveTrouble trouble, const std::filesystem::path& where) mutable {
    bool& told = trouble == SaveTrouble::setAside ? toldOfSetAside : toldOfFailure;
    if (std::exchange(told, true)) return;
    notice.show(translate(troubleText(trouble)), where.string());
  };
}

}  // namespace pellmire
