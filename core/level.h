#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/app.h"
#include "core/pinchlib.h"
#include "core/record.h"
#include "engine/scene.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace pellmire {

struct Camp;
struct Hatch;
struct HudPanel;
struct PauseButton;
struct PileCounter;

/// The groups of a level, each list from the lowest up.
struct Layers {
  /// The level's world, panned and zoomed as one: the backdrop and the terrain, then the rest.
  Handle<Group> levelBox;
  Handle<Group> groupClouds, groupMounts, groupHints;  ///< Behind the terrain.
  Handle<Group> OtherGroup, ObjectsGroup, MonsterGroup, EffectsGroup, WeaponGroup, HealthGroup,
      ArrowGroup;

  /// Fixed to the screen.
  Handle<Group> UI, UIweapon, windowMenu;
};

/// The objects that the rules know by name.
struct Widgets {
  Handle<Rectangle> SKY;  ///< The level rectangle; its size is the level's.
  Handle<Hatch> Vihod;
  Handle<Camp> Exit;

  Handle<PauseButton> btnPause;
  Handle<HudPanel> Panel;
  Handle<PileCounter> IcoKaka;
  Handle<> arrowHelp;

  /// The pause window; the dim layer, the title and the buttons serve the end window too.
  Handle<Rectangle> rectPause;
  Handle<> window, ImagePause, btnRestart, btnNext, btnMenu;
  Handle<Text> TextLevel;
  Handle<Sprite> Kubok;
};

/// The camera's way from the camp to the hatch.
struct Glide {
  Vec2 speed;
  int count = 0;
};

/// All that the objects and the rules of one level share.
struct Level : Layers, Widgets {
  Level(App& application, Schedule& sceneSchedule, PhysicsWorld& world, Record record);

  App& app;
  const Screen& screen;
  Sounds& sounds;
  Schedule& schedule;
  PhysicsWorld& physics;
  Record scene;

  std::vector<TouchPoint> touches;  ///< The fingers on the level.
  PinchZoom pinch;
  bool move = false;  ///< They have panned, so lifting one is no tap.
  std::optional<Glide> glide;

  /// In the editor, the touch listener of every placed object.
  std::function<bool(Touch&)> objectTouch;

  /// A whole number from 1 to `n`.
  float RANDOM(int n) const { return static_cast<float>(app.RANDOM(n)); }

  bool running() const { return scene.PAUSE == Play::running; }
  bool defence() const { return scene.typeGame == Mode::defense; }
  bool night() const { return scene.typeLevel == Daytime::night; }
  bool inEditor() const { return scene.name == Builder::editor; }
  bool is(int world, int number) const {
    return scene.place() == Place{Mode::defense, world, number};
  }
  bool affords(Weapon weapon) const { return scene.GAVNO >= weaponKind(weapon).price; }

  const WorldSheet& imageSheetLevel() const;
  /// The level rectangle.
  Rect bounds() const { return SKY->area(); }
  /// Where on the level a point of the screen lies.
  Vec2 toLevel(Vec2 onScreen) const { return (onScreen - levelBox->position()) / levelBox->xScale; }
};

/// A scene with a level record and a physics world.
class LevelScene : public Scene {
 public:
  LevelScene(App& app, Record record);

  Level level;
};

}  // namespace pellmire
