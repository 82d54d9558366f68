/*
 * Lets the player pick a monster and then one of its courses. Tapping a met monster hides the
 * other cells, carries its cell to the top and shows the courses; tapping it again brings it home.
 * `app.MONSTER` holds the choice, 0 for none, and also names the monster when a course starts.
 * `moving` and `OKNO` hold back taps during a move and while the message window is up.
 */
#include <array>
#include <map>
#include <vector>

#include "core/level.h"
#include "screens/widgets.h"
#include "shell/grid.h"
#include "shell/message_window.h"
#include "shell/pictures.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

// The sum, 17, is the number of monsters shown: `addMonster` numbers them from 1 and casts each
// number to `Kind`, so each must have a kind.
constexpr std::array cellsInRow{4, 4, 5, 4};
constexpr float cellPitch = 130;
constexpr float pictureScale = 0.6f;

// Indexed by course - 1, so it needs an id for every course up to `coursesPerMonster`.
constexpr std::array courseIds{"btnLevelOne", "btnLevelTwo", "btnLevelThree"};

class LevelsRunner : public LevelScene {
 public:
  explicit LevelsRunner(App& app) : LevelScene(app, Record(Builder::levels_runner)), app(app) {}

 private:
  // The tap handlers keep copies of this, whose handles still refer to the same nodes.
  struct Cell {
    int monster;
    Vec2 home;
    Handle<> frame;
    Handle<> picture;
  };

  void create() override {
    app.LEVEL = app.MONSTER = 0;
    addBackground(view, app.screen);
    LevelStars = app.saved.stars();
    courses = view.addGroup();
    courses->visible = false;
    for (int course = 1; course <= coursesPerMonster; ++course) addCourseButton(course);
    addCells(view.addGroup());
    message = view.add<MessageWindow>(app, schedule, OKNO);
    addBackButton(app, view, aboveBanner(app.screen),
                  {.action = [this] { app.gotoScene("games", Effect::slideUp); }});
  }

  void addCourseButton(int course) {
    // Courses 1, 2 and 3 lie 250 left of the centre, on it and 250 right of it.
    const Vec2 at{CENTRE.x + 250 * static_cast<float>(course - 2), app.screen.BOTTOM - 240};
    Sprite& button = courses->add<Sprite>(pictures::btnLevelRunner, at);
    withId(courseIds[course - 1], button).onTap = [this, course] { tapCourse(course); };
    addNumber(app, *courses, course, at - Vec2{0, 18}, 60);
    courseButtons.emplace_back(button);
  }

  void addCells(Group& grid) {
    float y = CENTRE.y - 200;
    for (const int count : cellsInRow) {
      for (int column = 0; column < count; ++column) {
        // Centres each row. Four cells give -1.5, -0.5, 0.5 and 1.5, thus -195, -65, 65 and 195
        // from the middle; five give -2 to 2.
        const float fromMiddle = static_cast<float>(2 * column + 1 - count) / 2;
        addMonster(grid, {CENTRE.x + fromMiddle * cellPitch, y});
      }
      y += cellPitch;
    }
  }

  void addMonster(Group& grid, Vec2 at) {
    // The next number follows from the cells stored so far, so every call has to end with the
    // `push_back`.
    const int monster = static_cast<int>(cells.size()) + 1;
    const MonsterKind& kind = monsterKind(static_cast<Kind>(monster));
    Cell cell{.monster = monster, .home = at, .frame = addCell(grid, monster, at)};
    if (app.settings[kind.met] == 0) {
      cell.picture = addLock(grid, at);
      cell.frame->onTap = [this] { tapLocked(); };
    } else {
      Sprite& sprite = grid.add<Sprite>(kind.set.day, at);
      sprite.play();
      cell.picture = sprite;
      // Captures by value, so `picture` must be set before this line or the copy would hold an
      // empty handle.
      cell.frame->onTap = [this, cell] { tapMonster(cell); };
    }
    cell.picture->setScale(pictureScale);
    cells.push_back(cell);
  }

  void enter() override {
    app.banner.show();
    app.sounds.switchMusic(music::komiks);
    app.stage.director.removePrevious();
  }

  // Claims the back key, pressed or released, without acting on it.
  bool onKey(const KeyEvent& event) override { return event.key == Key::back; }

  void tapLocked() {
    if (!OKNO) message->show(Txt::txtMonsterNotAva);
  }

  void tapMonster(const Cell& cell) {
    // `app.MONSTER` changes only when a move ends, so a tap on the way would be judged by the old
    // choice and start a second move.
    if (OKNO || moving) return;
    app.sounds.play(Sound::sndBubble);
    app.MONSTER == 0 ? select(cell) : putBack(cell);
  }

  void select(const Cell& cell) {
    showCellsBeside(cell, false);
    move(cell, {CENTRE.x, app.screen.TOP + 140}, 2, pictureScale + 0.7f, [this, cell] {
      app.MONSTER = cell.monster;
      showCourses();
    });
  }

  void putBack(const Cell& cell) {
    move(cell, cell.home, 1, pictureScale, [this, cell] {
      app.MONSTER = 0;
      courses->visible = false;
      showCellsBeside(cell, true);
    });
  }

  // Frame and picture are separate nodes and travel in two tweens of equal length. One timer of
  // the same length ends the move for both and clears `moving` before `then` runs.
  void move(const Cell& cell, Vec2 to, float frameTo, float pictureTo, std::function<void()> then) {
    constexpr int time = 700;
    moving = true;
    schedule.tween(*cell.frame, {.time = time, .x = to.x, .y = to.y, .scale = frameTo});
    schedule.tween(*cell.picture, {.time = time, .x = to.x, .y = to.y, .scale = pictureTo});
    schedule.after(time, [this, then = std::move(then)] {
      moving = false;
      then();
    });
  }

  void showCellsBeside(const Cell& chosen, bool shown) {
    for (const Cell& cell : cells) {
      if (cell.monster != chosen.monster) cell.frame->visible = cell.picture->visible = shown;
    }
  }

  void showCourses() {
    LevelStars = app.saved.stars();  // which a held file may have kept from the grid at first
    courses->visible = true;
    int course = 0;
    for (const Handle<Sprite>& button : courseButtons) {
      // Stars 0 to 3 become frames 1 to 4, so two stars show frame 3. A course without an entry
      // gets 0 from the map's `operator[]`, thus frame 1.
      button->setFrame(LevelStars[courseCode(app.MONSTER, ++course)] + 1);
    }
  }

  void tapCourse(int course) {
    if (OKNO) return;
    if (app.MONSTER > runnerMonstersInEdition) return message->refuse();
    app.banner.hide();
    startPlace(app, {Mode::runner, app.MONSTER, course});
  }

  App& app;
  // Refers to the flag in the base class's `level`, which is built before this member.
  bool& OKNO = level.scene.OKNO;
  std::map<std::string, int> LevelStars;
  std::vector<Cell> cells;
  bool moving = false;  ///< A cell is on its way; all others are hidden meanwhile.
  Handle<Group> courses;
  std::vector<Handle<Sprite>> courseButtons;
  Handle<MessageWindow> message;
};

}  // namespace

std::unique_ptr<Scene> newLevelsRunner(App& app) { return std::make_unique<LevelsRunner>(app); }

}  // namespace pellmire
