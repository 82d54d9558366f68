#include "common/app.h"

#include <utility>

namespace pellmire {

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
      banner(stage.overlay, screen, deployment.publisherId) {}

}  // namespace pellmire
