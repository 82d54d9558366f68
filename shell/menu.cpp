#include "screens/widgets.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

class Menu : public Scene {
 public:
  explicit Menu(App& app) : app(app) {}

 private:
  void create() override {
    addBackground(view, app.screen, {"bkg.png"});
    app.saved.load(app.settings);
  }

  void enter() override {
    app.banner.show();
    if (app.stage.director.previousName() == "loading") app.sounds.switchMusic(music::mainMenu);
    app.stage.director.removePrevious();
  }

  App& app;
};

}  // namespace

std::unique_ptr<Scene> newMenu(App& app) { return std::make_unique<Menu>(app); }

}  // namespace pellmire
