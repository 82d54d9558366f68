/*
 * Does one of two jobs after a short pause, depending on `app.ROOM_LOAD`. With "menu" it runs the
 * start-up steps in `firstRunChain` and goes on to the menu; otherwise it opens the level or
 * course of that name, or the mode's grid if that fails. The rays turn in `onFrame`, which also
 * watches for the end of the start-up.
 */
#include <fmt/core.h>

#include <array>

#include "common/scene_names.h"
#include "core/objects/weapon_kinds.h"
#include "screens/screen_scene.h"
#include "screens/widgets.h"
#include "shell/pictures.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

// The files have been read, and what they lacked made, since the launch: see SavedState::open.
constexpr auto firstRunChain = std::to_array<void (*)(App&)>({
    [](App& app) { app.sounds.loadEffects(); },
    [](App& app) { app.saved.reviseWorlds(); },
});

class Loading : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  bool startingUp() const { return app.ROOM_LOAD == "menu"; }
  // Whatever does not begin with "run" counts as defence, even "menu", so `create` asks
  // `startingUp` first.
  Mode mode() const { return app.ROOM_LOAD.starts_with("run") ? Mode::runner : Mode::defense; }

  void create() override {
    addBackground(view, app.screen, pictures::bkgLoading);
    Rays = withId("Rays", view.add<Image>(pictures::rays, Size{700, 700}, CENTRE));
    Rays->alpha = 0.7f;
    Image& title = withId("gameName", view.add<Image>(pictures::gameName, Size{550, 300}, CENTRE));
    if (startingUp()) {
      app.saved.load(app.settings, {Setting::LANGUAGE});
    } else if (mode() == Mode::defense) {
      takeDefenceLook(title);
    }
    Text& label = view.add<Text>(app.font, app.translate(Txt::txtLoading),
                                 TextStyle{.size = 30, .color = textBlue},
                                 Vec2{app.screen.RIGHT - 150, app.screen.BOTTOM - 50});
    withId("TextLoading", label).anchor = anchors::topLeft;
  }

  void takeDefenceLook(Node& title) {
    title.y -= 100;
    // The rays were centred on the title, so they follow it upwards.
    Rays->y = title.y;
    Sprite& flag = view.add<Sprite>(FlagSet, title.position() + Vec2{30, title.area().top});
    withId("flag", flag).xScale = -1;
    flag.play();

    // Picks the weapon whose description is shown as a tip.
    const int weapon = app.RANDOM(weaponKinds.size());
    withId("tip", view.add<Text>(app.font, app.translate(Txt::txtWeaponDescription, weapon),
                                 TextStyle{.size = 30, .color = textBlue, .wrapWidth = WIDTH - 200},
                                 Vec2{CENTRE.x, app.screen.BOTTOM - 150}));
  }

  void enter() override {
    schedule.after(2000, [this] { startingUp() ? setUp(0) : openRoom(); });
  }

  void onFrame() override {
    Rays->rotation += 2;
    if (setUpDone && !app.launchWaits()) {
      // Cleared first, so that later frames do not ask for the menu again.
      setUpDone = false;
      app.gotoScene("menu", Effect::slideUp);
    }
  }

  // Runs one step, then lets a tween of the rays call the next, so frames can be drawn in between.
  // With two steps, `setUp(0)` loads the effects, and 200 later `setUp(1)` revises the worlds and
  // sets `setUpDone`.
  void setUp(std::size_t step) {
    firstRunChain[step](app);
    if (step + 1 == firstRunChain.size()) {
      setUpDone = true;
      return;
    }
    schedule.tween(*Rays, {.time = 200,
                           .rotation = Rays->rotation + 20,
                           .onComplete = [this, step] { setUp(step + 1); }});
  }

  void openRoom() {
    app.stage.director.removePrevious();
    // A true result means that the scene is opening; the rest deals with failure.
    if (app.gotoScene(app.ROOM_LOAD, Effect::slideUp)) return;
    // What is wrong with a level, its loader has said.
    if (!placeNamed(app.ROOM_LOAD)) app.device.log(fmt::format("no scene \"{}\"", app.ROOM_LOAD));
    app.gotoScene(gridOf(mode()), Effect::slideUp);
  }

  Handle<> Rays;
  bool setUpDone = false;
};

}  // namespace

std::unique_ptr<Scene> newLoading(App& app) { return std::make_unique<Loading>(app); }

}  // namespace pellmire
