/*
 * Shows the numbered levels of the current world, locked or open according to the saved cups, and
 * starts the one tapped. `onFrame` rebuilds the grid when the saved state gets a new version. Two
 * flags hold back taps: `OKNO` while the message window is up, and `chosen` once a level is about
 * to start.
 */
#include "screens/screen_scene.h"
#include "screens/widgets.h"
#include "shell/grid.h"
#include "shell/message_window.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

// Levels count from 1, five to a row. Level 7 gives row 2 and column 2, so it lies at `CENTRE` +
// (-120, -70).
Vec2 placeOfCell(int level) {
  const int row = (level - 1) / 5 + 1;
  const int column = (level - 1) % 5 + 1;
  return CENTRE + Vec2{-380, -330} +
         Vec2{static_cast<float>(column), static_cast<float>(row)} * 130;
}

class Levels : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  void create() override {
    app.LEVEL = 0;
    addBackground(view, app.screen);
    grid = view.addGroup();
    addCells();
    // Added after the grid to lie above it. `onFrame` refills the same group, which keeps this
    // order.
    message = view.add<MessageWindow>(app, schedule, OKNO);
    // Once a level is chosen, going back would compete with the start that is already scheduled.
    addBackButton(app, view, {app.screen.LEFT + 100, app.screen.TOP + 80},
                  {.enabled = [this] { return !chosen; },
                   .action = [this] { app.gotoScene("worlds", Effect::slideUp); }});
  }

  void addCells() {
    shown = app.saved.version();
    const std::map<int, Cup> cups = app.saved.cups(app.WORLD);
    for (int level = 1; level <= levelsPerWorld; ++level) {
      Node& cell = addCell(*grid, level, placeOfCell(level));
      // A level whose row is not known is drawn locked, since it does not answer.
      markCell(cell, level, cups.contains(level) ? cups.at(level) : Cup::locked);
      addNumber(app, *grid, level, cell.position(), 40);
    }
  }

  /// Progress that a held file kept from the grid shows once the file has been read.
  void onFrame() override {
    if (app.saved.version() == shown || chosen) return;
    grid->forEach([](Node& object) { object.removeSelf(); });
    addCells();
  }

  void markCell(Node& cell, int level, Cup cup) {
    Group& grid = *cell.parent();
    // A locked cell returns before `onTap` is set, so it ignores taps.
    if (cup == Cup::locked) {
      Image& lock = addLock(grid, cell.position(), 70);
      lock.rotation = 20;
      lock.alpha = 0.6f;
      return;
    }
    // The cup's value serves directly as the frame number in `KubokSet`.
    if (isWon(cup)) {
      withId("cup", grid.add<Sprite>(KubokSet, cell.position(), static_cast<int>(cup)))
          .setScale(0.7f);
    }
    cell.onTap = [this, level] { tapLevel(level); };
  }

  void enter() override {
    app.banner.show();
    if (app.stage.director.previousName() != "worlds") app.sounds.switchMusic(music::komiks);
    app.stage.director.removePrevious();
  }

  void tapLevel(int level) {
    if (chosen || OKNO) return;
    // The grid of a world beyond the edition can be seen, but its open levels answer with a
    // refusal.
    if (app.WORLD > worldsInEdition) return message->refuse();
    app.sounds.play(Sound::sndBubble);
    app.banner.hide();
    chosen = true;
    schedule.after(700, [this, level] { startPlace(app, {Mode::defense, app.WORLD, level}); });
  }

  Handle<Group> grid;
  int shown = 0;  ///< The saved state's version that the grid shows.
  Handle<MessageWindow> message;
  bool OKNO = false;
  bool chosen = false;
};

}  // namespace

std::unique_ptr<Scene> newLevels(App& app) { return std::make_unique<Levels>(app); }

}  // namespace pellmire
