/*
 * Fills the end windows with stars, droppings, paper and rays. Stars and droppings have physics
 * bodies and get a push up and sideways, whereas the paper falls by a tween. The bodies are
 * sensors, so the pieces pass through one another.
 */
#include "core/windows/celebration.h"

#include <algorithm>
#include <array>

#include "core/objects/effects.h"

namespace pellmire {
namespace {

// Sideways forces, mirrored about the middle and without a zero, so nothing flies straight up.
constexpr auto salutAims =
    std::to_array<float>({-500, -400, -300, -170, -50, 50, 170, 300, 400, 500});

constexpr auto paperColors = std::to_array<Color>({{255, 0, 0},
                                                   {255, 153, 0},
                                                   {255, 255, 0},
                                                   {0, 255, 0},
                                                   {0, 255, 255},
                                                   {0, 0, 255},
                                                   {255, 0, 255}});

void newStar(Level& level, Vec2 at, Vec2 force) {
  auto& star = newObject<Image>(level, *level.windowMenu, Name::star, nightTint::none,
                                imageSheetObjects::star, Size{50, 50}, at);
  star.setScale(1 + level.RANDOM(5) / 10);
  star.rotation = level.RANDOM(360);
  level.physics.addBody(
      star, {.type = BodyType::dynamic, .shape = box(star.area()), .sensor = true, .density = 3});
  star.body()->applyForce(force);
}

void newPaper(Level& level, Vec2 at) {
  auto& paper =
      newObject<Sprite>(level, *level.windowMenu, Name::paper, nightTint::none, PapersSet, at);
  paper.setFrame(level.app.RANDOM(PapersSet.frames));
  paper.play();
  // The roll starts at 1 and the array at 0: a roll of 7 takes the last colour.
  paper.tint = paperColors[static_cast<std::size_t>(level.app.RANDOM(paperColors.size()) - 1)];
  paper.setScale(level.RANDOM(5) / 10 + 0.5f);
  level.schedule.tween(
      paper,
      {.time = 9000 + level.app.RANDOM(1000), .y = level.screen.realHEIGHT + 100, .alpha = 0});
}

}  // namespace

Image& newRays(Level& level, Vec2 at) {
  return newObject<Image>(level, *level.windowMenu, Name::rays, nightTint::none, pictures::rays,
                          Size{600, 600}, at);
}

void newStarSalut(Level& level, Vec2 at) {
  for (const float aim : salutAims) newStar(level, at, {aim, -700 - level.RANDOM(200)});
}

void newDroppingSalut(Level& level, Vec2 at) {
  for (const float aim : salutAims) {
    Litter& dropping = newKakashka(level, *level.windowMenu, at);
    dropping.tint = white;
    dropping.body()->setSensor(true);
    // Tames the two outermost aims: -500 and 500 become -450 and 450, and the others pass
    // unchanged.
    toss(level, dropping, {std::clamp(aim, -450.0f, 450.0f), -700 - level.RANDOM(200)});
  }
}

void newConfetti(Level& level) {
  // The vertical step is about -58, so the four rows start above y 0, from -58 to -233, and 13
  // columns make 52 papers. The 150 extra units carry the last column past the screen's width.
  const Vec2 step = Vec2{level.screen.realWIDTH + 150, -700} / 12;
  for (int column = 0; column <= 12; ++column) {
    for (int row = 1; row <= 4; ++row) {
      newPaper(level, {step.x * static_cast<float>(column), step.y * static_cast<float>(row)});
    }
  }
}

}  // namespace pellmire
