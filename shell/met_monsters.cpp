/*
 * Puts the monsters that the player has met into the menu and walks them between the screen's
 * edges. `newMetMonsters` runs once, `walkMetMonsters` once a frame, and a tap makes a monster
 * hop.
 */
#include "shell/met_monsters.h"

#include <array>

#include "common/button.h"
#include "core/objects/monster.h"

namespace pellmire {
namespace {

/// From the back to the front; they start facing right and left in turn.
constexpr std::array walkers{
    Kind::mushroom, Kind::turtle, Kind::egik,   Kind::bigfoot, Kind::mummy, Kind::cactus,
    Kind::zebra,    Kind::anubis, Kind::skelet, Kind::zombie,  Kind::jack,  Kind::pumpkin,
    Kind::knight,   Kind::ugol,   Kind::dragon, Kind::golem,   Kind::demon};

void newWalker(Level& level, Kind kind, float facing) {
  Monster& monster = newMONSTER(level, kind,
                                {.x = 200 + level.RANDOM(WIDTH - 400),
                                 .y = level.screen.BOTTOM - 250,
                                 .xScale = facing,
                                 .group = level.MonsterGroup});
  const auto hop = [&level, &monster] {
    level.sounds.play(Sound::sndFart1);
    // Forwards in the direction it faces at that moment, and up, since y grows downwards.
    monster.push({50 * monster.facing(), -100});
  };
  makeButton(level.sounds, monster,
             {.look = nullptr,
              .reach = Gesture::anywhere,
              .click = std::nullopt,
              .cancelActs = true,
              .action = hop});
}

}  // namespace

void newMetMonsters(Level& level) {
  float facing = 1;
  for (const Kind kind : walkers) {
    if (level.app.settings.on(monsterKind(kind).met)) newWalker(level, kind, facing);
    // Flips for kinds not yet met as well, so each kind starts the same way whatever else has been
    // met: mushroom right, turtle left.
    facing = -facing;
  }
}

void walkMetMonsters(Level& level) {
  level.MonsterGroup->forEach([&screen = level.screen](Node& node) {
    Monster& monster = node.as<Monster>();
    // Sets the direction instead of reversing it, so a monster still past the margin in the next
    // frame does not turn round again.
    if (monster.x > screen.RIGHT - 100) monster.face(-1);
    if (monster.x < screen.LEFT + 100) monster.face(1);
    monster.x += monster.speed * monster.facing();
    // Keeps the monster upright, undoing any turn since the last frame.
    monster.rotation = 0;
    monster.loopWalk(shortWalkFrames);
  });
}

}  // namespace pellmire
