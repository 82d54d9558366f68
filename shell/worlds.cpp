/*
 * Shows the worlds as a row of pictures that is dragged sideways, and goes on to the levels when
 * an open world in the middle is tapped. The row's x is what tells which world is in the middle:
 * centring() turns a world into an x, and nearestWorld() turns an x back into a world. The end of
 * a drag and a tap on a picture at the side both lead to centreOn(), which sets the caption and
 * glides the row there.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "common/scene_names.h"
#include "screens/screen_scene.h"
#include "screens/widgets.h"
#include "shell/pictures.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

// The distance between neighbouring pictures: the row stands at 0 for world 1 and at -1100 for
// world 3.
constexpr float worldPitch = 550;

/// The row's x at which that world is in the middle of the screen.
constexpr float centring(int world) { return worldPitch * static_cast<float>(1 - world); }

/// On a tie, the lower number.
int nearestWorld(float rowX) {
  // The clamp brings a row that was dragged past either end back to the first or the last world.
  const float steps = std::clamp(-rowX / worldPitch, 0.f, worldCount - 1.f);
  // At x -275 the steps are 0.5, which gives world 1; at -300 they are about 0.55, which gives
  // world 2.
  return 1 + static_cast<int>(std::ceil(steps - 0.5f));
}

class Worlds : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  void create() override {
    app.WORLD = 0;
    // Must come before the pictures are added, since isOpen() reads these rows for the locks and
    // for the starting place.
    app.saved.load(app.settings,
                   {Setting::WORLD1, Setting::WORLD2, Setting::WORLD3, Setting::WORLD4});
    makeDraggable(addBackground(view, app.screen));
    buttonGroup = view.addGroup("buttonGroup");
    for (int world = 1; world <= worldCount; ++world) addWorld(world);
    addCamp();
    textCaptionWorld = withId("textCaptionWorld", addCaption(app, view, captionOf(1)));
    // Starts at the furthest open world: with 2 and 3 open, the row moves twice and stands at
    // -1100, which is centring(3). This relies on the worlds opening in order, without a gap.
    for (int world = 2; world <= worldCount; ++world) {
      if (!isOpen(world)) continue;
      buttonGroup->x -= worldPitch;
      textCaptionWorld->setText(captionOf(world));
    }
    // Going back is barred once a world is chosen, as the change to the levels is already on its
    // way.
    addBackButton(app, view, aboveBanner(app.screen),
                  {.enabled = [this] { return !chosen; },
                   .action = [this] { app.gotoScene("games", Effect::slideDown); }});
  }

  bool isOpen(int world) const { return world == 1 || app.settings[worldStatus(world - 1)] > 0; }
  const std::string& captionOf(int world) const {
    return app.translate(Txt::txtCaptionWorld, world);
  }

  void addWorld(int world) {
    // Placed opposite to the row's shift: world 3 lies 1100 to the right, so a row at -1100 brings
    // it to the middle.
    const Vec2 centre = CENTRE - Vec2{centring(world), 20};
    Image& picture = buttonGroup->add<Image>(pictures::worlds[world - 1], Size{400, 400}, centre);
    picture.id = fmt::format("world{}", world);
    picture.name = "button";
    picture.onTap = [this, world] { tapWorld(world); };
    makeDraggable(picture);
    addLock(*buttonGroup, centre - Vec2{110, 80}, 100).visible = !isOpen(world);
  }

  void addCamp() {
    withId("camp", view.add<Image>(imageSheetObjects::camp, Size{300, 180}, CENTRE)).setScale(0.8f);
    withId("flag", view.add<Sprite>(FlagSet, CENTRE + Vec2{25, -106})).play();
  }

  void enter() override {
    if (app.stage.director.previousName() == "games") app.sounds.switchMusic(music::komiks);
    app.stage.director.removePrevious();
  }

  void makeDraggable(Node& node) {
    node.onTouch = [this](Touch& touch) {
      drag(touch);
      return true;
    };
  }

  void drag(Touch& touch) {
    if (touch.phase == Phase::began) {
      touch.takeFocus();
      buttonGroupXX = buttonGroup->x;
    } else if (touch.over()) {
      centreOn(nearestWorld(buttonGroup->x));
    } else if (touch.focused()) {
      buttonGroup->x = buttonGroupXX + touch.position.x - touch.start.x;
    }
  }

  void centreOn(int world) {
    textCaptionWorld->setText(captionOf(world));
    schedule.tween(*buttonGroup, {.time = 200, .x = centring(world)});
  }

  void tapWorld(int world) {
    if (chosen) return;
    // A picture 20 or more units off the middle is first brought there, and needs another tap to
    // be chosen. A locked world in the middle does nothing.
    if (std::abs(buttonGroup->x - centring(world)) >= 20) {
      centreOn(world);
    } else if (isOpen(world)) {
      choose(world);
    }
  }

  void choose(int world) {
    app.sounds.play(Sound::sndBubble);
    // Set at once, not after the delay, so that further taps within the 700 ms are ignored.
    chosen = true;
    schedule.after(700, [this, world] {
      app.WORLD = world;
      app.gotoScene("levels", Effect::slideDown);
    });
  }

  Handle<Group> buttonGroup;
  Handle<Text> textCaptionWorld;
  float buttonGroupXX = 0;  ///< The row's x when the drag began.
  bool chosen = false;
};

}  // namespace

std::unique_ptr<Scene> newWorlds(App& app) { return std::make_unique<Worlds>(app); }

}  // namespace pellmire
