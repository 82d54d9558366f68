/*
 * Offers the game modes as big picture buttons and opens the scene behind the one chosen. A press
 * goes through `onChoice`, which lets the button bounce first, so the scene change or the refusing
 * sound follows the animation. `held` is shared with the back button, so that a press during the
 * bounce cannot start a second change of scene.
 */
#include "screens/screen_scene.h"
#include "screens/widgets.h"
#include "shell/pictures.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

class Games : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  void create() override {
    // Must come first: the test of `MONSTER_MUSHROOM` below reads these settings.
    app.saved.load(app.settings);
    addBackground(view, app.screen);
    // Frames count from 1 in `StartSet`, so 2, 3 and 4 are the defence, runner and coming-soon
    // pictures.
    Node& btnDefense = addMode("btnDefense", "defense", 2, {-150, -50});
    Node& btnRunner = addMode("btnRunner", "runner", 3, {150, -50});
    addMode("btnSoon", "soon", 4, {0, 150}).alpha = 0.5f;

    onChoice(btnDefense, [this] { open("worlds"); });
    if (app.settings[Setting::MONSTER_MUSHROOM] == 0) {
      addLock(view, btnRunner.position());
      btnRunner.alpha = 0.5f;
      onChoice(btnRunner, [this] { app.sounds.play(Sound::sndGudok); });
    } else {
      onChoice(btnRunner, [this] { open("levels_runner"); });
    }

    addCaption(app, view, app.translate(Txt::txtChooseGameMode), 1.8f);
    addBackButton(app, view, aboveBanner(app.screen),
                  {.lock = &held, .action = [this] { app.gotoScene("menu", Effect::slideDown); }});
  }

  Node& addMode(std::string id, Tag name, int frame, Vec2 offset) {
    Node& button =
        withId(std::move(id), view.add<Sprite>(pictures::StartSet, CENTRE + offset, frame));
    button.name = name;
    return button;
  }

  // `button` is captured by reference and must outlive the gesture; `outcome` is copied.
  void onChoice(Node& button, const std::function<void()>& outcome) {
    makeButton(app.sounds, button,
               {.lock = &held, .action = [this, &button, outcome] { bounce(button, outcome); }});
  }

  /// No button takes a press until the bounce is over.
  void bounce(Node& button, const std::function<void()>& outcome) {
    held.button = button;
    const Tween shrink{
        .time = 100,
        .scale = 1,
        .onComplete =
            [this, outcome] {
              // Released before the outcome runs, so that the lock does not outlast the bounce.
              held.button = {};
              outcome();
            },
    };
    // Growing takes 100 and shrinking another 100, so the outcome comes about 200 after the press.
    schedule.tween(button,
                   {
                       .time = 100,
                       .scale = 1.2f,
                       .onComplete = [this, &button, shrink] { schedule.tween(button, shrink); },
                   });
  }

  void open(const std::string& scene) {
    app.sounds.play(Sound::sndBubble);
    app.gotoScene(scene, Effect::slideUp);
  }

  void enter() override {
    // Coming from any other scene, the music that plays goes on.
    const std::string& previous = app.stage.director.previousName();
    if (previous == "worlds" || previous == "levels_runner")
      app.sounds.switchMusic(music::mainMenu);
    app.stage.director.removePrevious();
  }

  HeldButton held;
};

}  // namespace

std::unique_ptr<Scene> newGames(App& app) { return std::make_unique<Games>(app); }

}  // namespace pellmire
