/*
 * The main menu, built as a level scene so that monsters can walk about in it. `create` puts the
 * side buttons beyond the screen's edges and leaves the title and start button invisible; `enter`
 * then brings them in one after another. `OKNO` marks an open question and stops the actions
 * wrapped in `unlessAsking`, while `held` is the lock that the buttons share. Scenes left through
 * `leaveFor` have the switches saved first.
 */
#include <vector>

#include "core/objects/backdrop.h"
#include "screens/widgets.h"
#include "shell/full_edition_button.h"
#include "shell/met_monsters.h"
#include "shell/pictures.h"
#include "shell/question.h"
#include "shell/scenes.h"
#include "shell/settings_panel.h"

namespace pellmire {
namespace {

using Action = std::function<void()>;

class Menu : public LevelScene {
 public:
  explicit Menu(App& app) : LevelScene(app, Record(Builder::menu)), app(app) {}

 private:
  void create() override {
    addBackground(view, screen);
    // Has to precede `newMetMonsters`, which looks in the settings for the kinds that have been
    // met.
    app.saved.load(app.settings);
    MainMenuBox(level, view);
    // `newMetMonsters` fills this group, so it must exist by then. `walkMetMonsters` treats each
    // node in it as a monster, so nothing else may be added.
    level.MonsterGroup = view.addGroup("MonsterGroup");
    newMetMonsters(level);
    addTitleAndPlayButton();
    addEditorButton("editorDefense", "defense", 2, -100);
    addEditorButton("editorRunner", "runner", 3, 100);
    addRightButtons();
    addLeftButtons();
    btnBuy = view.add<FullEditionButton>(app, Vec2{screen.RIGHT - 150, screen.TOP + 490},
                                         Gesture{.look = scales(0.8f, 1), .lock = &held});
    btnBuy->setScale(0.8f);
    // Added last, to lie above the rest. Its quit action needs no `unlessAsking`, since
    // `Question::answer` clears `OKNO` before calling it.
    question = view.add<Question>(app, held, OKNO, leaveFor("exit"));
  }

  void addTitleAndPlayButton() {
    gameName = withId("gameName",
                      view.add<Image>(pictures::gameName, Size{550, 300}, CENTRE - Vec2{0, 170}));
    start = withId("start", view.add<Sprite>(pictures::StartSet, CENTRE + Vec2{0, 30}));
    for (const Handle<>& latecomer : {gameName, start}) {
      latecomer->alpha = 0;
      latecomer->setScale(0.01f);
    }
    // The gesture's own click is left out because `play` makes a sound itself.
    makeButton(app.sounds, *start,
               {.look = scales(1, 1.2f),
                .reach = 75,
                .click = std::nullopt,
                .lock = &held,
                .action = unlessAsking([this] { play(); })});
  }

  /// Hidden, so that no player reaches the editor.
  void addEditorButton(std::string id, Tag mode, int frame, float offset) {
    const Vec2 at{CENTRE.x + offset, screen.BOTTOM - 50};
    Sprite& button = withId(std::move(id), view.add<Sprite>(pictures::StartSet, at, frame));
    button.name = mode;
    button.setScale(0.5f);
    button.visible = false;
    const auto edit = [this, mode] {
      app.ROOM_LOAD = mode.text();
      app.gotoScene("editor", Effect::slideUp);
    };
    makeButton(app.sounds, button,
               {.look = nullptr, .click = std::nullopt, .onPress = unlessAsking(edit)});
  }

  void addRightButtons() {
    const auto add = [this](const char* id, int frame, float y, Action action) {
      addSideButton(view, id, frame, {screen.RIGHT + 100, screen.TOP + y}, 1, std::move(action));
    };
    // Not wrapped in `unlessAsking`: `Question::open` itself does nothing while `OKNO` is set.
    add("btnExit", face::cross, 100, [this] { question->open(); });
    add("btnAchivments", face::achievements, 230, unlessAsking(leaveFor("achivments")));
    add("btnHelp", face::encyclopedia, 360, unlessAsking(leaveFor("help")));
  }

  void addLeftButtons() {
    const auto add = [this](Group& group, const char* id, Tag name, int frame, float y,
                            Action action) {
      addSideButton(group, id, frame, {screen.LEFT - 100, screen.TOP + y}, 1.1f,
                    unlessAsking(std::move(action)))
          .name = name;
    };
    // The callback refers to the local `add`, so it has to run before this method returns. The
    // button's action reads `settingsPanel` only when pressed, by which time the handle is set.
    settingsPanel = view.add<SettingsPanel>(app, schedule, held, OKNO, [&](Group& panel) {
      add(panel, "btnSettings", "settings", face::settings, 100,
          [this] { settingsPanel->toggle(); });
    });
    add(view, "btnINFO", "info", face::about, 230, leaveFor("info"));
    add(view, "btnVOTE", "vote", face::rate, 360, [this] { rateGame(app); });
  }

  /// It waits beyond the screen's edge for the intro.
  Node& addSideButton(Group& group, const char* id, int frame, Vec2 at, float scaleAfterPress,
                      Action action) {
    Sprite& button = withId(id, group.add<Sprite>(ButtonsSet, at, frame));
    // A random tilt, which `rollButtonsIn` turns back to 0 so that the button seems to roll.
    button.rotation = level.RANDOM(360);
    makeButton(app.sounds, button,
               {.look = scales(scaleAfterPress, 1.5f), .lock = &held, .action = std::move(action)});
    sideButtons.emplace_back(button);
    return button;
  }

  // The flag is read at the press, not when the action is wrapped.
  Action unlessAsking(Action action) {
    return [this, action = std::move(action)] {
      if (!OKNO) action();
    };
  }

  // Only the pointer is captured, so `scene` must be a string that lasts, such as a literal.
  Action leaveFor(const char* scene) {
    return [this, scene] {
      app.saved.saveSwitches(app.settings);
      app.gotoScene(scene, Effect::slideUp);
    };
  }

  void play() {
    app.sounds.play(Sound::sndBubble);
    // Keeps the other buttons locked during the 500 before the scene changes.
    held.button = start;
    schedule.after(500, leaveFor("games"));
  }

  void enter() override {
    app.banner.show();
    schedule.after(1000, [this] { rollButtonsIn(); });
    // After a visit to another scene, the music that plays goes on.
    if (app.stage.director.previousName() == "loading") app.sounds.switchMusic(music::mainMenu);
    app.stage.director.removePrevious();
  }

  void rollButtonsIn() {
    for (const Handle<>& button : sideButtons) {
      // A left button goes from `LEFT` - 100 to `LEFT` + 100, and a right one from `RIGHT` + 100
      // to `RIGHT` - 100.
      const float inwards = button->x < CENTRE.x ? 200 : -200;
      schedule.tween(*button, {.time = 800, .x = button->x + inwards, .rotation = 0});
    }
    // Waits for the buttons to arrive. The title then grows for 800, and the start button begins
    // to grow as the title settles.
    schedule.after(800, [this] { popUp(*gameName, 800, [this] { popUp(*start, 300); }); });
  }

  /// Grows it past its size, and lets it settle while `next` begins.
  void popUp(Node& widget, int time, Action next = {}) {
    const auto settle = [this, &widget, next = std::move(next)] {
      schedule.tween(widget, {.time = 200, .scale = 1});
      if (next) next();
    };
    schedule.tween(widget, {.time = time, .scale = 1.3f, .alpha = 1, .onComplete = settle});
  }

  void onFrame() override {
    walkMetMonsters(level);
    btnBuy->blink();
  }

  bool onKey(const KeyEvent& event) override {
    // Acts on the release only, so one stroke of the key opens the question once.
    if (event.key != Key::back || event.down) return false;
    question->open();
    return true;
  }

  void onSystem(SystemEvent event) override {
    // An exit by the system does not pass through `leaveFor`, so the switches are saved here.
    if (event == SystemEvent::exit) app.saved.saveSwitches(app.settings);
  }

  App& app;
  const Screen& screen = app.screen;
  // The same flag is handed to the settings panel and the question, so all of them see one state.
  bool& OKNO = level.scene.OKNO;
  HeldButton held;
  Handle<> gameName;
  Handle<> start;
  std::vector<Handle<>> sideButtons;
  Handle<SettingsPanel> settingsPanel;
  Handle<FullEditionButton> btnBuy;
  Handle<Question> question;
};

}  // namespace

std::unique_ptr<Scene> newMenu(App& app) { return std::make_unique<Menu>(app); }

}  // namespace pellmire
