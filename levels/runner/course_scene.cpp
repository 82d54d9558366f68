/*
 * Runs a runner course. The constructor sets the world and the course's flags, create builds the
 * world first and the buttons and windows after it, and onFrame hands each frame to
 * enterFrameRunner. A control's key is sent on as a touch at its button's position, so keys and
 * fingers share one path; other keys go to PlayScene.
 */
#include "levels/runner/course_scene.h"

#include <utility>

#include "core/camera.h"
#include "core/objects/furniture.h"
#include "core/runner/frame.h"
#include "core/windows/hud.h"
#include "core/windows/pause_window.h"

namespace pellmire {
namespace {

constexpr int monstersPerWorld = 4;

std::optional<Control> controlOf(Key key) {
  switch (key) {
    case Key::space:
    case Key::up: return Control::jump;
    case Key::z: return Control::shield;
    case Key::x: return Control::punch;
    case Key::c: return Control::gravity;
    default: return std::nullopt;
  }
}

/// An id that no real finger has.
int fingerOf(Key key) { return -1000 - static_cast<int>(key); }

}  // namespace

CourseScene::CourseScene(App& app, const Place& place, LevelDefinition levelDefinition)
    : PlayScene(app, place, std::move(levelDefinition)) {
  level.scene.MONSTER_NUM = place.series;
  // Series 4 still gives world 1, and series 5 gives world 2.
  level.scene.WORLD = place.series <= monstersPerWorld ? 1 : 2;
  level.scene.PARACHUTE = definition.PARACHUTE;
}

void CourseScene::create() {
  buildWorld(level, view, definition, Mode::runner,
             {layers::objects, layers::monsters, layers::effects, layers::arrows});
  if (definition.hint) drawHint(*definition.hint);
  // Counted only after buildWorld, since the totals come from the nodes that the layout has
  // placed.
  countCollectables();
  level.levelBox->setScale(definition.zoom);
  centreCamera(level, level.Vihod->position());

  buildScreenLayers();
  newIcoKaka(level);
  for (const Control control : definition.controls) newBtnRunner(level, control);
  newBtnPause(level);
  newBtnKrest(level);
}

void CourseScene::drawHint(const CourseHint& hint) {
  Group& board = *level.groupHints;
  // The control's enum value goes to the sprite as a number, so the order of Control matters here.
  board.add<Sprite>(BtnRunnerSet, hint.at, static_cast<int>(hint.control)).id = "ImageHelp";
  // The caption touches the picture's rim; the outline keeps it readable there.
  const TextStyle style{.size = 45,
                        .color = black,
                        .align = hint.captionBeside ? Align::left : Align::centre,
                        .outline = white};
  Text& caption = board.add<Text>(level.app.font, level.app.translate(hint.caption), style);
  caption.id = "TextHelp";
  caption.anchor = hint.captionBeside ? anchors::centreLeft : anchors::centre;
  // For a hint at (300, 400), a caption beside starts at (380, 400), and one above is centred on
  // (300, 300).
  caption.moveTo(hint.at + (hint.captionBeside ? Vec2{80, 0} : Vec2{0, -100}));
}

void CourseScene::countCollectables() {
  level.ObjectsGroup->forEach([this](const Node& object) {
    // The totals are added to, not set, so a second call would count everything twice.
    if (object.name == Name::coin) ++level.scene.AllMEDAL;
    if (object.name == Name::kakashkaRunner) ++level.scene.AllKAKA;
  });
}

void CourseScene::onFrame() { enterFrameRunner(level); }

/// A control's key is a further finger on its button.
bool CourseScene::onKey(const KeyEvent& event) {
  const std::optional<Control> control = controlOf(event.key);
  if (!control) return PlayScene::onKey(event);
  // Each key has its own finger number, the same at press and release, so that keys held together
  // stay separate touches.
  fingers.dispatch({fingerOf(event.key), event.down ? Phase::began : Phase::ended,
                    controlPosition(level.screen, *control)});
  return true;
}

}  // namespace pellmire
