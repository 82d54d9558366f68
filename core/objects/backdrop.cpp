/*
 * Builds the scenery from the back to the front: sky, clouds, mountains, then walls and ground.
 * What is seen and what is solid are made apart: the ground pictures get no body here, while
 * invisible rectangles carry the bodies. `newLevelBox` also stores `levelBox` and `SKY` in the
 * level, so it has to run before `bounds` or `toLevel` is used. The main menu shares the helpers
 * but sets neither.
 */
#include "core/objects/backdrop.h"

#include <array>

#include "core/objects/options.h"

namespace pellmire {
namespace {

struct Sky {
  Gradient day;
  Gradient night;
  Color mountainsAtNight = nightTint::light;
};

/// By world.
constexpr auto skies = std::to_array<Sky>({
    {{{0, 100, 190}, {100, 255, 255}}, {{255, 100, 0}, {255, 255, 0}}},
    {{{100, 120, 200}, {255, 255, 100}}, {{250, 230, 105}, {250, 80, 40}}},
    {{{70, 55, 90}, {153, 153, 153}}, {{70, 55, 90}, {153, 0, 0}}},
    {{{110, 20, 75}, {0, 0, 70}}, {{230, 210, 0}, {250, 80, 40}}, nightTint::none},
});

void addCloud(Level& level, Vec2 corner) {
  const Vec2 at{corner.x + level.RANDOM(50) + level.RANDOM(50),
                corner.y + level.RANDOM(80) + level.RANDOM(80)};
  auto& cloud = newObject<Image>(level, *level.groupClouds, Name::cloud, {255, 0, 0},
                                 level.imageSheetLevel().cloud, Size{200, 120}, at);
  cloud.setStationary(true);
  // By day the alpha is 0.2 or 0.3, by night 0.1 or 0.2. The scale below runs from 0.9 to 1.3.
  cloud.alpha = level.RANDOM(2) / 10 + (level.night() ? 0 : 0.1f);
  cloud.setScale(level.RANDOM(5) / 10 + 0.8f);
}

// The row step is drawn anew for each column, so the rows do not line up. A width of 2000 with a
// column step of 500 gives five columns, at x from -200 to 1800; a level lower than 350 gets no
// clouds.
void addClouds(Level& level, Size size) {
  const float columnStep = 400 + level.RANDOM(300);
  for (float x = -200; x <= size.width + 200; x += columnStep) {
    const float rowStep = 300 + level.RANDOM(200);
    for (float y = -250; y <= size.height - 600; y += rowStep) addCloud(level, {x, y});
  }
}

void addMountains(Level& level, Size size, Color atNight) {
  const Picture& mountain = level.imageSheetLevel().mountain;
  for (float x = -250; x <= size.width + 250; x += 450) {
    newObject<Image>(level, *level.groupMounts, Name::mount, atNight, mountain,
                     mountain.area.size(), Vec2{x, size.height - 400})
        .setStationary(true);
  }
}

void addGroundPictures(Level& level, Group& group, float width, float y) {
  const Picture& ground = level.imageSheetLevel().ground;
  for (float x = -150; x <= width + 150; x += 299) {
    newObject<Image>(level, group, Name::ground, grey(150), ground, ground.area.size(), Vec2{x, y})
        .setStationary(true);
  }
}

void addInvisibleBlock(Level& level, Group& group, Name name, const Rect& place, float bounce = 0) {
  auto& block = newObject<Rectangle>(level, group, name, nightTint::none, place, white);
  block.visible = false;
  level.physics.addBody(block, {.shape = box(block.area()), .bounce = bounce});
}

}  // namespace

Rectangle& newLevelBox(Level& level, Group& view, Size size) {
  const auto [width, height] = size;
  // World 1 takes the first sky, and `at` throws for a world outside 1 to 4.
  const Sky& sky = skies.at(static_cast<std::size_t>(level.scene.WORLD - 1));
  Group& box = view.addGroup("levelBox");
  level.levelBox = box;

  level.SKY = box.add<Rectangle>(Rect{0, 0, width, height}, white);
  level.SKY->id = "SKY";
  level.SKY->gradient = level.night() ? sky.night : sky.day;

  level.groupClouds = box.addGroup("groupClouds");
  addClouds(level, size);
  level.groupMounts = box.addGroup("groupMounts");
  addMountains(level, size, sky.mountainsAtNight);

  // Each wall reaches 100 units into the level. The right wall and the ground run on past the
  // level's edge, as the last two numbers are a size and not a corner.
  addInvisibleBlock(level, box, Name::wall, {0, 0, 100, height}, 0.2f);
  addInvisibleBlock(level, box, Name::wall, {width - 100, 0, width, height}, 0.2f);
  addGroundPictures(level, box, width, height - 100);
  addInvisibleBlock(level, box, Name::ground, {0, height - 190, width, height});
  level.groupHints = box.addGroup();
  return *level.SKY;
}

void MainMenuBox(Level& level, Group& group) {
  const Screen& screen = level.screen;
  addGroundPictures(level, group, screen.realWIDTH, screen.BOTTOM);
  addInvisibleBlock(level, group, Name::ground,
                    {screen.LEFT, screen.BOTTOM - 92, screen.realWIDTH, 95});
  // Each wall is 40 wide, with 30 of it on the screen.
  for (const float left : {screen.LEFT - 10, screen.RIGHT - 30}) {
    addInvisibleBlock(level, group, Name::platform, {left, screen.TOP - 10, 40, screen.realHEIGHT});
  }
}

}  // namespace pellmire
