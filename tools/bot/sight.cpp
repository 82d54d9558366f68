/*
 * Turns the objects drawn on the screen each tick into a Sight, and holds the sights in a queue so
 * that the bot sees them late. look adds the newest at the back and drops old ones until the front
 * is as old as the lag; seen() is that front. What a sight shows for the first time goes into its
 * `learnt`, and reaches memory_ only when the sight becomes the front. The lists of things already
 * seen run ahead of memory_, so that nothing is learnt again while it waits in the queue.
 * Positions in the level depend on placeLevel, which has to run before anything else is converted.
 */
#include "tools/bot/sight.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/objects/furniture.h"
#include "core/objects/weapon_kinds.h"
#include "core/pictures.h"
#include "tools/bot/surroundings.h"

namespace pellmire {
namespace {

/// A health bar's fill at full health, and where it stands from its monster.
constexpr float fullBar = 50;
// Leads to the left end of the fill, which is what Bar::left holds: half of fullBar to the left,
// and 80 up.
constexpr Vec2 barFromMonster{-25, -80};
/// The chosen weapon's button stands larger than the others.
constexpr float chosenScale = 1.2f;

/// The way a picture of the level is drawn: the tiles of a platform and the strip of ground.
bool isTile(const Picture& picture) {
  // Compares only the area on the sheet, not the file, so a picture at the same place on another
  // sheet matches too.
  return picture.area == worldSheets[0].firstTile.area ||
         picture.area == worldSheets[0].secondTile.area;
}
bool isGround(const Picture& picture) { return picture.area == worldSheets[0].ground.area; }

/// The kind whose picture is drawn.
const MonsterKind* kindDrawn(const Shown& object) {
  if (!object.picture) return nullptr;
  const std::string_view file = object.picture->file;
  const auto found = std::ranges::find_if(monsterKinds, [&](const MonsterKind& kind) {
    // Not every kind need have a night picture; the check keeps a missing one from matching a
    // picture without a file name.
    return file == kind.set.day.file || (!kind.set.nightFile.empty() && file == kind.set.nightFile);
  });
  return found == monsterKinds.end() ? nullptr : &*found;
}

/// Whether a touch on it would go to it: a button, a bubble, or the price on a bridge.
bool takesTouches(const Shown& object) {
  return object.id.starts_with("btn") || object.name == Name::bubble || object.name == Name::buy;
}

/// The weapon on the bar that makes objects of that name.
Weapon weaponNamed(Name name) {
  for (int slot = 1; slot <= weaponSlots; ++slot) {
    if (weaponKind(static_cast<Weapon>(slot)).name == name) return static_cast<Weapon>(slot);
  }
  // No slot makes such an object; wm stands in, as it does for Sight::weapon by default.
  return Weapon::wm;
}

int number(std::string_view text) {
  // Stays 0 if the text does not start with a number or the number overflows; reading stops at the
  // first character that does not belong, so "12/30" gives 12.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

float healthShown(const Sighting& monster, const Surroundings& around) {
  // Bubbles come before bars: a caught monster counts as having no health, whatever its bar shows.
  for (const Surroundings::Ring& bubble : around.bubbles) {
    if (monster.kind->inBubble == InBubble::caught &&
        distance(bubble.centre, monster.position) < bubble.radius)
      return 0;
  }
  const Vec2 barAt = monster.position + barFromMonster;
  for (const Surroundings::Bar& bar : around.bars) {
    // The first bar within 12 units of the expected place is taken. A fill of 0.5 with a MAXhealth
    // of 40 gives 20; a monster with no bar near it counts as unhurt.
    if (distance(bar.left, barAt) < 12) return bar.fill * monster.kind->MAXhealth;
  }
  return monster.kind->MAXhealth;
}

}  // namespace

Rect footprint(const Sighting& monster, Vec2 at) {
  // A size of 60 by 80 with no inset gives halves of 27 and 35, so a rectangle of 54 by 70 centred
  // on the point.
  const Vec2 half =
      Vec2{monster.size.width, monster.size.height} / 2 - monster.kind->inset - Vec2{3, 5};
  return {at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y};
}

// The pointer reaches into this sight, so one got through Eyes::seen() must not be kept across a
// look(), which may drop the sight.
const Sighting* Sight::find(int who) const {
  const auto found = std::ranges::find(monsters, who, &Sighting::who);
  return found == monsters.end() ? nullptr : &*found;
}

const WeaponSlot* Sight::slot(Weapon weapon) const {
  const auto found = std::ranges::find(slots, weapon, &WeaponSlot::weapon);
  return found == slots.end() ? nullptr : &*found;
}

bool Sight::covered(Vec2 screenPoint, float margin) const {
  return std::ranges::any_of(buttons, [&](const Rect& button) {
    // Grown by the margin on every side, which holds the whole circle of a scattered touch: with
    // 12, a button from 0 to 100 covers -12 to 112.
    return Rect{button.left - margin, button.top - margin, button.width + 2 * margin,
                button.height + 2 * margin}
        .contains(screenPoint);
  });
}

Eyes::Eyes(Display& display, int lag) : display_(display), lag_(lag) {
  // The first sight is taken in at once, whatever the lag, so the queue is never empty and seen()
  // is valid from the start.
  sights_.push_back(sightOf());
  takeIn(sights_.front());
}

void Eyes::look() {
  ++tick_;
  sights_.push_back(sightOf());
  // With a lag of 8 the front is still tick 0 at tick 8, and becomes tick 1 at tick 9. A lag of 0
  // leaves just the newest.
  while (sights_.back().tick - sights_.front().tick > lag_) {
    sights_.pop_front();
    takeIn(sights_.front());
  }
}

void Eyes::takeIn(const Sight& sight) {
  const Memory& learnt = sight.learnt;
  // A width of 0 means that the sight learnt no bounds. Bounds, hatch and camp are replaced by
  // later ones, while terrain and spots are appended, having been checked for repeats when they
  // were seen.
  if (learnt.bounds.width > 0) memory_.bounds = learnt.bounds;
  if (learnt.hatch) memory_.hatch = learnt.hatch;
  if (learnt.camp) memory_.camp = learnt.camp;
  std::ranges::copy(learnt.terrain, std::back_inserter(memory_.terrain));
  std::ranges::copy(learnt.spots, std::back_inserter(memory_.spots));
}

void Eyes::note(Sight& sight, const Spot& spot) {
  // Checked against spotsSeen_ rather than memory_.spots, which lags: otherwise the same spot
  // would be noted again on each tick until it was taken in.
  const bool known = std::ranges::any_of(spotsSeen_, [&](const Spot& seen) {
    return seen.kind == spot.kind && seen.facing == spot.facing &&
           distance(seen.area.centre(), spot.area.centre()) < 20;
  });
  if (known) return;
  spotsSeen_.push_back(spot);
  sight.learnt.spots.push_back(spot);
}

bool Eyes::placeLevel(const std::vector<Shown>& objects, Sight& sight) {
  const Rect screen = display_.screen();
  const auto sky = std::ranges::find_if(
      objects, [&](const Shown& object) { return object.id == "SKY" && object.seenOn(screen); });
  if (sky == objects.end()) return false;
  // The level opens at its own size: there the backdrop gives it its units.
  const float unit = display_.pixelsPerUnit();
  // Fixed by the first sight that shows the backdrop, so that one has to come before any zoom. At
  // 2 pixels a unit, a backdrop 3200 wide makes a level of 1600; once pinched to 2400 pixels, it
  // gives a scale of 1.5.
  if (!levelSize_) levelSize_ = Size{sky->rect.width / unit, sky->rect.height / unit};
  const float scale = sky->rect.width / levelSize_->width;
  // The backdrop's top left corner is the level's origin, and one scale serves both axes.
  sight.levelToScreen = {{scale, 0}, {0, scale}, {sky->rect.left, sky->rect.top}};
  sight.view = sight.levelToScreen.inverse().around(screen);
  // Goes on being learnt by each sight until one that carries it has been taken in.
  if (memory_.bounds.width == 0 && !sight.learnt.bounds.width)
    sight.learnt.bounds = {0, 0, levelSize_->width, levelSize_->height};
  return true;
}

Sight Eyes::sightOf() {
  // The end is passed on from sight to sight, so a level once ended never runs again.
  Sight sight{.tick = tick_, .ended = !sights_.empty() && sights_.back().ended};
  const std::vector<Shown> all = display_.objects();
  const Rect screen = display_.screen();
  // Points into `all`, which has to stay unchanged until the sight is finished.
  std::vector<const Shown*> objects;
  for (const Shown& object : all) {
    if (object.seenOn(screen)) objects.push_back(&object);
  }
  const auto shows = [&](std::string_view id) {
    const auto found = std::ranges::find(objects, id, [](const Shown* it) { return it->id; });
    return found == objects.end() ? nullptr : *found;
  };
  const Shown* next = shows("btnNext");
  const Shown* cup = shows("Kubok");
  // Read before the return below, since the cup and a fully opaque button may appear only after
  // the level has ended.
  if (next && next->alpha >= 1 && cup) sight.cup = static_cast<Cup>(cup->frame);
  if (sight.ended || !placeLevel(all, sight)) {
    sight.ended = true;
    return sight;
  }
  const Transform toLevel = sight.levelToScreen.inverse();
  // Units of the level per pixel: 2 at a scale of 0.5.
  const float pixel = 1 / sight.levelToScreen.xAxis.x;
  const auto inView = [&](const Shown& object) { return screen.contains(object.rect.centre()); };
  const auto at = [&](const Shown& object) { return toLevel(object.rect.centre()); };
  // Once seen, a picture of the level is remembered; it does not move.
  const auto see = [&](const Rect& area) {
    const auto same = [&](const Rect& seen) {
      // Allows two pixels for rounding, since the same picture may be measured at different zooms.
      return distance(seen.centre(), area.centre()) < 2 * pixel;
    };
    if (std::ranges::any_of(terrainSeen_, same)) return;
    terrainSeen_.push_back(area);
    sight.learnt.terrain.push_back(area);
  };

  Surroundings around;
  std::vector<Sighting> monsters;
  bool weaponsShown = false;
  bool paused = false;
  bool uiShown = false;
  for (const Shown* object : objects) {
    const Shown& it = *object;
    if (it.id == "PolosaLife" && inView(it)) {
      // The bar's full width in whole pixels: at a scale of 0.75, 37.5 becomes 38. The cap at 1
      // takes up what rounding adds.
      const float full = std::round(fullBar / pixel);
      around.bars.push_back(
          {toLevel({it.rect.left, it.rect.centre().y}), std::min(it.rect.width / full, 1.0f)});
    } else if (it.id == "TextGAVNO") {
      // Kept in a member, so that the last amount still holds while the text is off the screen.
      money_ = number(it.text);
    } else if (it.id == "TextMONSTERS") {
      toCome_ = number(it.text);
    } else if (it.id == "Vihod") {
      hatch_ = at(it);
      sight.learnt.hatch = hatch_;
    } else if (it.id == "Exit") {
      // The floor is the picture's lower edge. The x passed with it does not matter, as the
      // transform only scales and shifts.
      sight.learnt.camp = {at(it), it.mirrored ? -1.0f : 1.0f, toLevel({0, it.rect.bottom()}).y};
    } else if (it.id == "rectPause" || it.id == "Kubok") {
      paused = true;
    } else if (it.id == "btnKrestWindow") {
      sight.resume = it.rect.centre();
    } else if (it.id == "btnPause") {
      uiShown = true;
      if (it.frame != face::pause) sight.resume = it.rect.centre();
    }
    // Stands apart from the chain above, because the pause button and a window's cross are handled
    // there and take touches as well.
    if (takesTouches(it)) sight.buttons.push_back(it.rect);
    if (it.picture && isTile(*it.picture)) {
      // The body of a platform lies a little inside its tiles, and rises a little above them.
      const Vec2 centre = at(it);
      // Reaches from 53 above the centre to 50 below it.
      see({centre.x - 50, centre.y - 53, PlatformRow::pitch, 103});
    } else if (it.picture && it.name == Name::ground && isGround(*it.picture)) {
      const Vec2 centre = at(it);
      see({centre.x - 150, centre.y - 90, 300, 190});
    }

    switch (it.name) {
      case Name::btnWeapon: {
        weaponsShown = true;
        // Skips the nine characters of "btnWeapon", so "btnWeapon3" gives 3. An id shorter than
        // that would make substr throw.
        const auto weapon = static_cast<Weapon>(number(std::string_view{it.id}.substr(9)));
        sight.slots.push_back({weapon, it.rect.centre(), it.alpha >= 0.99f});
        // Measured by pixelsPerUnit and not by the level's scale. At 1 pixel a unit, a picture 80
        // wide marks the chosen weapon once it is drawn wider than 96.
        if (it.picture &&
            it.rect.width > chosenScale * it.picture->area.width * display_.pixelsPerUnit())
          sight.weapon = weapon;
        break;
      }
      case Name::monster:
        if (const MonsterKind* kind = kindDrawn(it); kind && inView(it)) {
          // A first guess: -1 stands until the monster has a number, the speed is the kind's own,
          // and frozen and health are filled in after the loop.
          monsters.push_back({.who = -1,
                              .tick = tick_,
                              .since = tick_,
                              .kind = kind,
                              .position = at(it),
                              .size = it.picture->area.size(),
                              .facing = it.mirrored ? -1.0f : 1.0f,
                              .speed = kind->maxSpeed,
                              .gravityScale = it.upsideDown ? -1.0f : 1.0f,
                              .frozen = false});
        }
        break;
      case Name::ice:
        if (inView(it)) around.ice.push_back(at(it));
        break;
      case Name::explode:
      case Name::ICEexplode: around.blasts.push_back(at(it)); break;
      case Name::ucaz: around.signs.push_back(at(it)); [[fallthrough]];
      case Name::leftUpBoxer:
      case Name::rightUpBoxer:
      case Name::GravityChanger: {
        const Vec2 centre = at(it);
        // Comes up on each tick that the object is on the screen; note drops the repeats.
        note(sight, {Spot::Kind::steers, {centre.x - 15, centre.y - 25, 30, 50}, 0});
        break;
      }
      case Name::bubble:
        // The radius is half the drawn width, in units. The bubble then falls through, to be
        // listed among the weapons too.
        if (inView(it)) around.bubbles.push_back({at(it), it.rect.width * pixel / 2});
        [[fallthrough]];
      case Name::wm:
      case Name::snowman:
      case Name::present:
      case Name::anvil: sight.weapons.emplace_back(weaponNamed(it.name), at(it)); break;
      case Name::bridge:
        if (inView(it)) {
          const Vec2 centre = at(it);
          // Replaces the earlier entry for this bridge, so that its latest state counts, also
          // while it is out of view.
          std::erase_if(bridges_,
                        [&](const auto& bridge) { return distance(bridge.first, centre) < 5; });
          bridges_.emplace_back(centre, it.alpha >= 0.99f);
        }
        break;
      default: break;
    }
  }
  sight.money = money_.value_or(0);
  sight.toCome = toCome_;
  // A window or cup without the pause button means the end; while that button still shows, the
  // level is only paused.
  sight.ended = !uiShown && paused;
  sight.running = weaponsShown && !paused && !sight.resume;
  // Waits until the loop is over, because ice, bubbles and bars may come later in the drawing
  // order than their monster.
  for (Sighting& monster : monsters) {
    monster.frozen = std::ranges::any_of(
        around.ice, [&](Vec2 ice) { return distance(ice, monster.position) < 25; });
    monster.health = healthShown(monster, around);
  }
  // Has to run before known_ is copied, so that the sight gets this tick's monsters under their
  // lasting numbers.
  follow(monsters, sight, around);
  sight.monsters = known_;
  for (const auto& [centre, built] : bridges_) {
    // Only bridges seen built carry anything: 160 to either side of the centre, from 28 above it
    // to 40 below.
    if (built) sight.bridges.push_back({centre.x - 160, centre.y - 28, 320, 68});
  }
  return sight;
}

}  // namespace pellmire
