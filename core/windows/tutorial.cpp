/*
 * Runs the lessons that open a level, with `INTRO` as the step counter: -1 while an opening window
 * stands, then one more for each window closed. The opening and landing windows come from two
 * tables, and closing one leads to `advanceTutorial`, which ends the opening at step 1. The first
 * level has its own steps, up to 5. The opening is over once `INTRO` is 0 and `NO_MOVE_SCREEN` is
 * false.
 */
#include "core/windows/tutorial.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/defence/weapon_bar.h"
#include "core/objects/furniture.h"
#include "core/windows/help_windows.h"
#include "core/windows/hud.h"
#include "core/windows/pause_window.h"

namespace pellmire {
namespace {

// Turns an object's place in the level into the screen's units, in which the windows and arrows
// are placed.
Vec2 onScreen(const Node& object) { return object.toScreen().origin; }

Vec2 besideHatch(const Level& level) { return onScreen(*level.Vihod) + Vec2{350, -100}; }

void explainCamp(Level& level) {
  const Vec2 camp = onScreen(*level.Exit);
  newWindowHelp(level, Txt::txtHelpCamp, camp - Vec2{380, 100}, {1, 0.4f});
  newArrowHelp(level, camp - Vec2{80, 100}, 60);
}

void explainHatch(Level& level) {
  newWindowHelp(level, Txt::txtHelpVihod, besideHatch(level), {1, 0.4f});
  newArrowHelp(level, onScreen(*level.Vihod) + Vec2{20, -100}, 90);
}

// `UI` is made visible because the panel at which the arrow points is drawn in it.
void explainCounter(Level& level, Txt text, float height, float offset) {
  newWindowHelp(level, text, CENTRE, {1, height});
  level.UI->visible = true;
  newArrowHelp(level, level.Panel->position() + Vec2{offset, 90}, 270);
}

void explainMoney(Level& level) { explainCounter(level, Txt::txtHelpKaka, 0.8f, -170); }
void explainLives(Level& level) { explainCounter(level, Txt::txtHelpLive, 0.5f, 20); }
void explainMonsters(Level& level) { explainCounter(level, Txt::txtHelpMonsters, 0.5f, 190); }
void explainDesert(Level& level) { newWindowHelp(level, Txt::txtHelpDesertIce, CENTRE, {1, 0.5f}); }

void explainWeaponBar(Level& level) {
  newWindowHelp(level, Txt::txtHelpChooseWeapon, CENTRE + Vec2{150, 0}, {1, 1});
  newArrowHelp(level, {slotPosition(level.screen, Weapon::bubble).x, level.screen.BOTTOM - 180},
               90);
}

// Gives a monster or weapon the plain function type that a `Lesson` holds; the type of `novelty`
// picks the overload.
template <auto novelty>
void introduce(Level& level) {
  newWindowNewObject(level, novelty);
}

struct Lesson {
  int world;
  int level;
  void (*show)(Level&);
};

constexpr auto openingWindows = std::to_array<Lesson>({
    {1, 1, explainCamp},
    {1, 2, explainMoney},
    {1, 3, introduce<Weapon::bubble>},
    {1, 4, explainLives},
    {2, 1, explainDesert},
});

constexpr auto landingWindows = std::to_array<Lesson>({
    {1, 1, explainHatch},
    {1, 2, introduce<Kind::turtle>},
    {1, 3, explainWeaponBar},
    {1, 4, introduce<Kind::egik>},
    {1, 5, explainMonsters},
    {1, 6, introduce<Weapon::snowman>},
    {1, 10, introduce<Weapon::present>},
    {1, 12, introduce<Kind::bigfoot>},
    {1, 16, introduce<Weapon::anvil>},
    {1, 18, introduce<Weapon::bridge>},
    {2, 1, introduce<Kind::mummy>},
    {2, 6, introduce<Kind::cactus>},
    {2, 11, introduce<Kind::zebra>},
    {2, 16, introduce<Kind::anubis>},
});

/// Returns whether the level has a lesson in the table.
bool teach(Level& level, std::span<const Lesson> lessons) {
  // The first matching row wins, so a second row for the same level in one table would not be
  // shown.
  const auto lesson = std::ranges::find_if(
      lessons, [&](const Lesson& row) { return level.is(row.world, row.level); });
  if (lesson == lessons.end()) return false;
  lesson->show(level);
  return true;
}

void endOpening(Level& level) {
  level.scene.INTRO = 0;
  level.scene.NO_MOVE_SCREEN = false;
}

// Steps 0 and 4 open no window: 0 follows the camp window, and at 4 the player is to press start.
// That press shows the shooting hint, and closing it makes step 5.
void stepFirstLevel(Level& level, int step) {
  switch (step) {
    case 1: return newWindowNewObject(level, Kind::mushroom);
    case 2: return newWindowNewObject(level, Weapon::wm);
    case 3: return newWindowHelp(level, Txt::txtHelpPinch, CENTRE, {1.2f, 1.1f});
    case 5: resumePlay(level); return endOpening(level);
    default: return;
  }
}

}  // namespace

void showOpeningWindow(Level& level) { level.scene.INTRO = teach(level, openingWindows) ? -1 : 0; }

void showLandingWindow(Level& level) {
  if (!teach(level, landingWindows)) level.scene.NO_MOVE_SCREEN = false;
}

void advanceTutorial(Level& level) {
  // In level 1 of world 2, closing the desert window takes the step from -1 to 0, and closing the
  // mummy window takes it from 0 to 1, which ends the opening. A level without an opening window
  // starts at 0 and reaches 1 the same way.
  const int step = level.scene.INTRO.value_or(0) + 1;
  level.scene.INTRO = step;
  if (level.is(1, 1)) {
    stepFirstLevel(level, step);
  } else if (step == 1) {
    endOpening(level);
  } else if (level.is(1, 2) || level.is(1, 4)) {
    level.UI->visible = false;  // until the hatch has opened
  }
}

// `INTRO` is still 4 while the hint is open; `FirstPress` then keeps the start button from
// answering again.
bool tutorialAwaitsStart(const Level& level) {
  return level.is(1, 1) && level.scene.INTRO == 4 && !level.btnPause->FirstPress;
}

void showShootingHint(Level& level) {
  newWindowHelp(level, Txt::txtHelpShoot, besideHatch(level), {1, 0.5f});
}

}  // namespace pellmire
