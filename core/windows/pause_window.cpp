/*
 * Turns play on and off and handles the pause window, its buttons and the ways out of a level.
 * `showPauseWindow` and `touchPause` pass the wanted state to `setRunning`, and both do nothing
 * once `PAUSE` is `Play::over`. The face of `btnPause` remembers what the player wants while the
 * window is open. Leaving goes through `ROOM_LOAD` and the "loading" scene, or straight to the
 * grid.
 */
#include "core/windows/pause_window.h"

#include "core/camera.h"
#include "core/objects/furniture.h"
#include "core/windows/tutorial.h"

namespace pellmire {
namespace {

constexpr float cornerScale = 0.7f;

// `INTRO` is optional, and an unset one is not equal to 0, so the opening does not count as over
// before `INTRO` is set.
bool openingOver(const Level& level) {
  return level.scene.INTRO == 0 && !level.scene.NO_MOVE_SCREEN;
}

/// Runs or stops everything that moves by itself.
void setRunning(Level& level, bool running) {
  // A finished level stays finished: a late resume must not set it running again.
  if (level.scene.PAUSE == Play::over) return;
  level.scene.PAUSE = running ? Play::running : Play::paused;
  level.physics.paused = !running;
  level.MonsterGroup->animating = running;
  if (level.ObjectsGroup) level.ObjectsGroup->animating = running;
}

void showPauseWindow(Level& level, bool shown) {
  if (level.scene.PAUSE == Play::over) return;
  level.rectPause->visible = level.TextLevel->visible = shown;
  for (const Handle<>& part :
       {level.window, level.ImagePause, level.btnRestart, level.btnNext, level.btnMenu}) {
    part->visible = shown;
  }
  // Opening stops play. Closing starts it again if the button shows "pause", so a player who had
  // paused by the button comes back to a paused level.
  setRunning(level, !shown && level.btnPause->frame() == face::pause);
}

void touchKrest(Level& level) { showPauseWindow(level, !level.window->visible); }

// Setting `FirstPress` also switches the button's look to the corner size and makes
// `tutorialAwaitsStart` false from here on.
void moveToCorner(Level& level, PauseButton& button) {
  button.FirstPress = true;
  button.moveTo({level.screen.LEFT + 40, level.screen.TOP + 40});
  button.setScale(cornerScale);
  button.alpha = 0.5f;
  if (!level.defence()) level.Vihod->play();
}

void touchPause(Level& level) {
  if (level.scene.PAUSE == Play::over) return;
  PauseButton& button = *level.btnPause;
  const bool starting = !level.running();
  // Read before `moveToCorner`, which sets `FirstPress`; read later it would be false and the hint
  // would not show.
  const bool hintFirst = tutorialAwaitsStart(level);
  if (!button.FirstPress) moveToCorner(level, button);
  button.setFrame(starting ? face::pause : face::play);
  // The face already shows "pause", but play starts later: closing the hint brings the tutorial to
  // step 5, which calls `resumePlay`.
  if (hintFirst) return showShootingHint(level);
  setRunning(level, starting);
}

void loadPlace(Level& level, const Place& place, Effect effect) {
  level.scene.ROOM_LOAD = sceneName(place);
  level.app.gotoScene("loading", effect);
}

/// On the pause window it continues; on the end window it leads on.
void touchNext(Level& level) {
  if (level.scene.PAUSE != Play::over) return showPauseWindow(level, false);
  if (level.defence() && level.scene.lifeEXIT <= 0) return replayLevel(level);

  Place next = level.scene.place();
  // `next` is a copy, so the scene's own place is untouched. If a series had 20 places, 19 would
  // lead to 20, while 20 would become 21 and lead to the grid.
  if (++next.number <= placesPerSeries(next.mode)) {
    loadPlace(level, next, Effect::zoomOutInFade);
  } else {
    level.app.gotoScene(gridOf(next.mode), Effect::zoomOutInFade);
  }
}

void touchMenu(Level& level) {
  level.scene.PAUSE = Play::running;
  level.app.gotoScene(gridOf(level.scene.place().mode), Effect::fromRight);
}

template <class T>
T& hiddenWidget(T& widget, const char* id) {
  widget.id = id;
  widget.visible = false;
  return widget;
}

Rectangle& newRectPause(const Level& level, Group& group) {
  // The veil starts at least 200 units outside the origin, and right and bottom mirror left and
  // top. With LEFT at -50 it starts at -200 and is WIDTH + 400 wide; with LEFT at -300 it is WIDTH
  // + 600 wide.
  const Vec2 corner{std::min(-200.0f, level.screen.LEFT), std::min(-200.0f, level.screen.TOP)};
  const Rect cover{corner.x, corner.y, WIDTH - 2 * corner.x, HEIGHT - 2 * corner.y};
  Rectangle& veil = group.add<Rectangle>(cover, black);
  veil.alpha = 0.5f;
  return hiddenWidget(veil, "rectPause");
}

Node& newWindow(Group& group) {
  return hiddenWidget(group.add<Image>(pictures::window, Size{500, 500}, CENTRE), "window");
}

Node& newImagePause(Group& group) {
  Image& picture = group.add<Image>(imageSheetObjects::pause, Size{140, 180}, CENTRE - Vec2{0, 30});
  return hiddenWidget(picture, "ImagePause");
}

Sprite& newKubok(Group& group) {
  Sprite& cup = group.add<Sprite>(KubokSet, CENTRE - Vec2{0, 10});
  cup.setScale(1.5f);
  return hiddenWidget(cup, "Kubok");
}

Text& newTextLevel(const Level& level, Group& group) {
  const TextStyle style{.size = 40, .color = {255, 255, 0}, .outline = ink};
  const std::string& words = level.app.translate(Txt::txtPause);
  Text& title = group.add<Text>(level.app.font, words, style, CENTRE - Vec2{0, 200});
  return hiddenWidget(title, "TextLevel");
}

// `enabled` follows `visible`, so showing or hiding the button is enough to switch it on or off.
Node& newWindowButton(Level& level, Group& group, const char* id, int frame, float offset,
                      void (*handler)(Level&)) {
  Sprite& button = group.add<Sprite>(ButtonsSet, CENTRE + Vec2{offset, 160}, frame);
  makeLevelButton(level, button,
                  {.reach = 100,
                   .enabled = [&button] { return button.visible; },
                   .action = [&level, handler] { handler(level); }});
  return hiddenWidget(button, id);
}

}  // namespace

void newBtnPause(Level& level) {
  auto& button = newObject<PauseButton>(level, *level.UI, {}, nightTint::light, ButtonsSet, CENTRE,
                                        face::play);
  level.btnPause = button;
  button.id = "btnPause";
  // Looks at `FirstPress` on each call, because the one button has two sizes at rest: 1.2 as the
  // start button and 0.7 in the corner.
  const Look look = [&button](Node& node, bool pressed) {
    (button.FirstPress ? scales(cornerScale, 1) : scales(1.2f, 1.5f))(node, pressed);
  };
  look(button, false);
  // During the opening the button answers just for the tutorial's start press. An open pause
  // window blocks it.
  const auto enabled = [&level] {
    return !level.window->visible && (openingOver(level) || tutorialAwaitsStart(level));
  };
  makeLevelButton(level, button,
                  {
                      .look = look,
                      .reach = 50,
                      .cancelActs = true,
                      .enabled = enabled,
                      .action = [&level] { touchPause(level); },
                  });
}

void newBtnKrest(Level& level) {
  const Vec2 corner{level.screen.RIGHT - 40, level.screen.TOP + 40};
  auto& cross =
      newObject<Sprite>(level, *level.UI, {}, nightTint::light, ButtonsSet, corner, face::cross);
  cross.id = "btnKrest";
  cross.setScale(cornerScale);
  cross.alpha = 0.5f;
  makeLevelButton(level, cross,
                  {.look = scales(cornerScale, 1),
                   .reach = 50,
                   .cancelActs = true,
                   .enabled = [&level] { return openingOver(level); },
                   .action = [&level] { touchKrest(level); }});
}

// Parts are added from back to front: the veil, the window, then what lies on it. `Kubok` is not
// set for a course or in the editor, so code that uses it has to allow for that.
void newPauseWindow(Level& level, Group& group) {
  level.rectPause = newRectPause(level, group);
  level.window = newWindow(group);
  level.ImagePause = newImagePause(group);
  if (level.defence() && !level.inEditor()) level.Kubok = newKubok(group);
  level.TextLevel = newTextLevel(level, group);
  level.btnRestart = newWindowButton(level, group, "btnRestart", face::restart, -150, replayLevel);
  level.btnNext = newWindowButton(level, group, "btnNext", face::next, 150, touchNext);
  level.btnMenu = newWindowButton(level, group, "btnMenu", face::menu, 0, touchMenu);
}

void resumePlay(Level& level) { setRunning(level, true); }

void replayLevel(Level& level) {
  level.scene.PAUSE = Play::running;
  loadPlace(level, level.scene.place(), Effect::fade);
}

// Acts on release and lets the press through. During the opening the release is taken without
// effect.
bool onKeyEvent(Level& level, const KeyEvent& event) {
  if (event.key != Key::back || event.down) return false;
  if (openingOver(level)) touchKrest(level);
  return true;
}

void onSystemEvent(Level& level, SystemEvent event) {
  if (event == SystemEvent::suspend && openingOver(level) && level.running()) {
    showPauseWindow(level, true);
  }
}

}  // namespace pellmire
