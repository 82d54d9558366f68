/*
 * Carries what the bot knows of each monster from one sight to the next and ranks the monsters by
 * threat. Each sight rebuilds the list, matching old entries by `who`, and a monster that the
 * sight no longer lists is dropped. Rebuilding and sorting both move the entries, so a pointer
 * from find() must be fetched again after either.
 */
#include "tools/bot/foes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace pellmire {

Layout::Layout(const Memory& seen) {
  if (!seen.hatch || !seen.camp) throw std::runtime_error("the opening showed no hatch or no camp");
  hatch = *seen.hatch;
  camp = seen.camp->at;
  campFacing = seen.camp->facing;
  campFloor = seen.camp->floor;
}

void Foes::see(const Sight& sight) {
  std::vector<Foe> still;
  const float pixel = 1 / sight.levelToScreen.xAxis.x;
  for (const Sighting& monster : sight.monsters) {
    Foe foe = known(monster, pixel);
    foe.seen = monster;
    // A hit that has come due is taken to show in the health seen; kept on, it would be subtracted
    // twice by health().
    std::erase_if(foe.incoming, [&](const Foe::Hit& hit) { return hit.tick <= sight.tick; });
    still.push_back(std::move(foe));
  }
  foes_ = std::move(still);
}

Foe Foes::known(const Sighting& monster, float pixel) {
  if (Foe* foe = find(monster.who)) {
    Foe moved = *foe;
    moved.walked += foe->seen.speed + std::abs(foe->seen.velocity.x);
    // One that walks into a wall shakes by a pixel now and then.
    if (monster.tick > foe->seen.tick) {
      // Measured from where the streak began, not from the last sight, so slow steps add up: with
      // a pixel of 2 units, one moving 1 unit a sight ends the streak at its fourth step.
      const bool still = distance(foe->stood, monster.position) <= 1.5f * pixel;
      moved.stuck = still ? foe->stuck + 1 : 0;
      if (!still) moved.stood = monster.position;
    }
    return moved;
  }
  Foe seen{.seen = monster, .stood = monster.position};
  // One that is summoned starts as far along as its summoner.
  for (const Foe& foe : foes_) {
    if (foe.seen.kind->kind == Kind::anubis && distance(foe.seen.position, monster.position) < 40)
      seen.walked = foe.walked;
  }
  return seen;
}

Foe* Foes::find(int who) {
  const auto found = std::ranges::find(foes_, who, [](const Foe& foe) { return foe.seen.who; });
  return found == foes_.end() ? nullptr : &*found;
}

void Foes::sortByThreat() {
  std::ranges::stable_sort(foes_, std::greater{}, [&](const Foe& foe) { return threat(foe); });
}

std::optional<float> Foes::lastStretch(const Sighting& monster) const {
  const Vec2 toCamp = layout_.camp - monster.position;
  // With the camp at 1000 facing -1, a monster at 700 facing 1 has 300 left; one facing -1 has
  // turned its back and gets nothing.
  if (std::abs(toCamp.y) < 120 && toCamp.x * monster.facing > 0 &&
      toCamp.x * layout_.campFacing < 0 && std::abs(toCamp.x) < 600)
    return std::abs(toCamp.x);
  return std::nullopt;
}

float Foes::threat(const Foe& foe) const {
  const Sighting& monster = foe.seen;
  const float breeding = monster.kind->kind == Kind::anubis ? 600 : 0;
  const std::optional<float> left = lastStretch(monster);
  // Walked 1000, speed 2, health 5 and 300 left give 1000 + 400 + 50 + 2700 = 4150.
  return foe.walked + monster.speed * 200 + breeding + foe.health() * 10 +
         (left ? 3000 - *left : 0);
}

std::optional<Vec2> Foes::whereAhead(const Foe& foe, int ticks) const {
  // The forecast starts from the last sighting, so its age is added: seen 10 ticks ago and asked
  // for 5 ahead makes 15.
  return forecast_.position(foe.seen, eyes_.seen(), eyes_.now() - foe.seen.tick + ticks);
}

}  // namespace pellmire
