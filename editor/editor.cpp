/*
 * Runs the layout editor as a scene built on `LevelScene`. `newEditor` reads the preset and picks
 * the mode; `create` then builds the world, the outlines and the controls, in that order, so that
 * later parts lie over earlier ones. Touches on the sky and on objects go to the workbench, and
 * the save button hands the level to `exportLayout`. The block count lives in the workbench, and
 * `onFrame` copies it to the screen.
 */
#include "editor/editor.h"

#include <algorithm>
#include <utility>

#include "core/camera.h"
#include "core/windows/pause_window.h"
#include "editor/export.h"
#include "editor/palette.h"
#include "editor/preset.h"
#include "editor/workbench.h"
#include "engine/draw_list.h"
#include "levels/play_scene.h"

namespace pellmire {
namespace {

constexpr Gradient editorSky{{70, 110, 170}, {200, 220, 240}};

/// Draws the outline of every body over the level's pictures.
class Outlines : public Group {
 public:
  explicit Outlines(const Level& level) : level_(level) {}

 private:
  void paint(DrawList& list, const Transform& transform, float /*opacity*/) const override {
    // `Outlines` is a child of the view and not of `levelBox`, so the box's own transform is
    // applied here; without it the outlines would not follow when the box moves or is scaled.
    level_.physics.drawOutlines(list, transform * level_.levelBox->toParent());
  }

  const Level& level_;
};

class Editor : public LevelScene {
 public:
  Editor(App& app, Mode mode, LevelDefinition presetLayout)
      : LevelScene(app, Record(Builder::editor, mode)), preset(std::move(presetLayout)) {
    level.scene.PAUSE = Play::running;
    level.scene.tool = tools.front().object;
    level.objectTouch = [this](Touch& touch) { return workbench.objectTouch(touch); };
  }

 private:
  void create() override {
    buildCanvas();
    view.add<Outlines>(level);
    level.UI = view.addGroup("UI");
    addButton("btnSAVE", {100, 50}, white, {level.screen.RIGHT - 70, level.screen.TOP + 65},
              [this] { exportLayout(level); });
    buildBlockCounter();
    newPalette(level);
    // Built although it is hidden next, because `showPauseWindow` reads this button's frame when
    // the pause window closes.
    newBtnPause(level);
    level.btnPause->visible = false;
    newPauseWindow(level, *level.UI);
  }

  /// The preset is a course, and keeps a course's layers in either mode.
  void buildCanvas() {
    buildWorld(level, view, preset, Mode::runner,
               {layers::other, layers::monsters, layers::effects, layers::weapons, layers::health,
                layers::arrows, layers::objects});
    level.SKY->gradient = editorSky;
    level.SKY->onTouch = [this](Touch& touch) { return workbench.touchSKY(touch); };
    workbench.addHighlight();
    LevelBoxXY(level);
  }

  void buildBlockCounter() {
    constexpr Size size{50, 50};
    // Plus stands right above minus, and the number on the edge between them: with minus at y 300,
    // the number is at 275 and plus at 250. The text is added last so that it lies over both.
    const Vec2 minus = palettePosition(level.screen, {.row = 2, .column = 0});
    const Vec2 seam = minus - Vec2{0, size.height / 2};
    const Vec2 plus = minus - Vec2{0, size.height};
    addButton("btnPlus", size, {220, 40, 40}, plus, [this] { touchBlocks(1); }).name = "plus";
    addButton("btnMinus", size, {40, 40, 220}, minus, [this] { touchBlocks(-1); }).name = "minus";
    TextBlocks = level.UI->add<Text>(level.app.font, std::to_string(workbench.BLOCKS),
                                     TextStyle{.size = 40, .outline = ink}, seam);
    TextBlocks->id = "TextBlocks";
  }

  // The count does not fall below 1: minus at 1 gives max(1, 0), which is 1. No upper limit is set
  // here.
  void touchBlocks(int change) { workbench.BLOCKS = std::max(1, workbench.BLOCKS + change); }

  Node& addButton(const char* id, Size size, Color color, Vec2 at, std::function<void()> action) {
    Node& button = level.UI->add<Rectangle>(size, color, at);
    button.id = id;
    makeEditorButton(level, button, {}, std::move(action));
    return button;
  }

  void enter() override { level.app.stage.director.removePrevious(); }

  void onFrame() override {
    TextBlocks->setText(std::to_string(workbench.BLOCKS));
    LevelBoxXY(level);
  }

  bool onKey(const KeyEvent& event) override { return onKeyEvent(level, event); }

  // Kept because `create` builds the world from it, after the constructor has returned.
  const LevelDefinition preset;
  Workbench workbench{level};
  Handle<Text> TextBlocks;
};

}  // namespace

std::unique_ptr<Scene> newEditor(App& app) {
  std::optional<LevelDefinition> preset = readPreset(app);
  if (!preset) return nullptr;
  // Text other than the runner's gives a defence editor.
  const Mode mode = app.ROOM_LOAD == toText(Mode::runner) ? Mode::runner : Mode::defense;
  return std::make_unique<Editor>(app, mode, std::move(*preset));
}

}  // namespace pellmire
