/*
 * Shows the logo briefly, then sets `ROOM_LOAD` to "menu", which tells the loading scene to do the
 * start-up work.
 */
#include "engine/shapes.h"
#include "shell/pictures.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

class Logo : public Scene {
 public:
  explicit Logo(App& app) : app(app) {}

 private:
  void create() override {
    Image& logo = view.add<Image>(pictures::logo, Size{750, 540}, CENTRE);
    logo.id = "logo";
    logo.onTouch = [this](Touch& touch) {
      // Only the start of a touch opens the website, so moving or lifting the finger does not open
      // it again.
      if (touch.phase == Phase::began) app.device.openAddress(app.deployment.website);
      return true;
    };
  }

  void enter() override {
    schedule.after(2500, [this] {
      app.ROOM_LOAD = "menu";
      app.gotoScene("loading", Effect::slideUp);
    });
  }

  App& app;
};

}  // namespace

std::unique_ptr<Scene> newLogo(App& app) { return std::make_unique<Logo>(app); }

}  // namespace pellmire
