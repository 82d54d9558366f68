/*
 * Shows a carousel of screenshots with a button to quit and one for the full edition. `enter`
 * starts the carousel, and each step books the next, while `onFrame` drives the blinking.
 */
#include "screens/widgets.h"
#include "shell/full_edition_button.h"
#include "shell/pictures.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

constexpr float screenPitch = 1500;

class ExitScreen : public Scene {
 public:
  explicit ExitScreen(App& app) : app(app) {}

 private:
  void create() override {
    const Screen& screen = app.screen;
    addBackground(view, screen);
    ScreensGroup = view.addGroup("ScreensGroup");
    Vec2 place = CENTRE;
    for (const Picture& picture : pictures::screenshots) {
      withId("screenshot", ScreensGroup->add<Image>(picture, Size{800, 480}, place));
      place.x += screenPitch;
    }
    Sprite& btnExit =
        view.add<Sprite>(ButtonsSet, Vec2{screen.RIGHT - 70, screen.TOP + 70}, face::cross);
    makeButton(app.sounds, withId("btnExit", btnExit), {.action = [this] { app.stage.quit(); }});
    btnBuy = view.add<FullEditionButton>(app, Vec2{CENTRE.x, screen.BOTTOM - 75}, Gesture{});
  }

  void enter() override {
    app.banner.hide();
    schedule.after(1000, [this] { stepCarousel(); });
    app.stage.director.removePrevious();
  }

  void onFrame() override { btnBuy->blink(); }

  // With three screenshots at 0, 1500 and 3000 from the centre, a step leaves them at -1500, 0 and
  // 1500. The next step first moves the leftmost to 3000, then shifts all again. The glide's 300
  // ms must stay below the 2000 ms between steps, as each step starts from the current positions.
  void stepCarousel() {
    ScreensGroup->forEach([this](Node& screenshot) {
      if (screenshot.x < CENTRE.x) screenshot.x += screenPitch * pictures::screenshots.size();
      schedule.tween(screenshot, {.time = 300, .x = screenshot.x - screenPitch});
    });
    schedule.after(2000, [this] { stepCarousel(); });
  }

  App& app;
  Handle<Group> ScreensGroup;
  Handle<FullEditionButton> btnBuy;
};

}  // namespace

std::unique_ptr<Scene> newExitScreen(App& app) { return std::make_unique<ExitScreen>(app); }

}  // namespace pellmire
