#include "tools/bot/sight.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/names.h"
#include "core/objects/furniture.h"
#include "core/objects/weapon_kinds.h"
#include "core/pictures.h"
#include "engine/clock.h"

namespace pellmire {

/// What the screen shows around the monsters, in the level's coordinates.
struct Surroundings {
  struct Bar {
    Vec2 left;
    float fill;  ///< Of the full bar, to the screen's pixel.
  };
  struct Ring {
    Vec2 centre;
    float radius;
  };
  std::vector<Bar> bars;
  std::vector<Vec2> ice;
  std::vector<Ring> bubbles;
  std::vector<Vec2> blasts;
  std::vector<Vec2> signs;
};

namespace {

/// A health bar's fill at full health, and where it stands from its monster.
constexpr float fullBar = 50;
constexpr Vec2 barFromMonster{-25, -80};
/// How long a monster that has gone out of view is still thought to be about.
constexpr int keepTicks = 20 * ticksPerSecond;

/// What a monster meets where it has been seen to turn or leap: the front of its footprint.
Rect frontOf(const Sighting& monster) {
  const Rect area = footprint(monster, monster.position);
  const float front = monster.facing > 0 ? area.right() : area.left;
  return {front - 3, area.top, 6, area.height};
}

bool nearAny(const std::vector<Vec2>& places, Vec2 at, float reach) {
  return std::ranges::any_of(places, [&](Vec2 place) { return distance(place, at) < reach; });
}

/// The way a picture of the level is drawn: the tiles of a platform and the strip of ground.
bool isTile(const Image& image) {
  return image.picture().area == worldSheets[0].firstTile.area ||
         image.picture().area == worldSheets[0].secondTile.area;
}
bool isGround(const Image& image) { return image.picture().area == worldSheets[0].ground.area; }

/// The kind whose picture is drawn.
const MonsterKind* kindDrawn(const Node& object) {
  const auto* image = dynamic_cast<const Image*>(&object);
  if (!image) return nullptr;
  const std::string_view file = image->picture().file;
  const auto found = std::ranges::find_if(monsterKinds, [&](const MonsterKind& kind) {
    return file == kind.set.day.file || (!kind.set.nightFile.empty() && file == kind.set.nightFile);
  });
  return found == monsterKinds.end() ? nullptr : &*found;
}

/// Whether the object lies in a layer whose drawn objects take touches: the HUD, the weapons put
/// down and the buy buttons.
bool inTouchLayer(const Node& object) {
  for (const Node* it = object.parent(); it; it = it->parent()) {
    if (it->id == "UI" || it->id == "WeaponGroup" || it->id == "OtherGroup") return true;
  }
  return false;
}

/// The weapon on the bar that makes objects of that name.
Weapon weaponNamed(Name name) {
  for (int slot = 1; slot <= weaponSlots; ++slot) {
    if (weaponKind(static_cast<Weapon>(slot)).name == name) return static_cast<Weapon>(slot);
  }
  return Weapon::wm;
}

int number(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Rect shrunk(const Rect& area, float by) {
  return {area.left + by, area.top + by, area.width - 2 * by, area.height - 2 * by};
}

float healthShown(const Sighting& monster, const Surroundings& around) {
  for (const Surroundings::Ring& bubble : around.bubbles) {
    if (monster.kind->inBubble == InBubble::caught &&
        distance(bubble.centre, monster.position) < bubble.radius)
      return 0;
  }
  const Vec2 barAt = monster.position + barFromMonster;
  for (const Surroundings::Bar& bar : around.bars) {
    if (distance(bar.left, barAt) < 12) return bar.fill * monster.kind->MAXhealth;
  }
  return monster.kind->MAXhealth;
}

}  // namespace

Rect footprint(const Sighting& monster, Vec2 at) {
  const Vec2 half =
      Vec2{monster.size.width, monster.size.height} / 2 - monster.kind->inset - Vec2{3, 1};
  return {at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y};
}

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
    return Rect{button.left - margin, button.top - margin, button.width + 2 * margin,
                button.height + 2 * margin}
        .contains(screenPoint);
  });
}

Eyes::Eyes(Display& display, int lag) : display_(display), lag_(lag) {
  sights_.push_back(sightOf());
  takeIn(sights_.front());
}

void Eyes::look() {
  ++tick_;
  sights_.push_back(sightOf());
  while (sights_.back().tick - sights_.front().tick > lag_) {
    sights_.pop_front();
    takeIn(sights_.front());
  }
}

void Eyes::takeIn(const Sight& sight) {
  const Memory& learnt = sight.learnt;
  if (learnt.bounds.width > 0) memory_.bounds = learnt.bounds;
  if (learnt.hatch) memory_.hatch = learnt.hatch;
  if (learnt.camp) memory_.camp = learnt.camp;
  std::ranges::copy(learnt.terrain, std::back_inserter(memory_.terrain));
  std::ranges::copy(learnt.spots, std::back_inserter(memory_.spots));
}

void Eyes::note(Sight& sight, const Spot& spot) {
  const bool known = std::ranges::any_of(spotsSeen_, [&](const Spot& seen) {
    return seen.kind == spot.kind && seen.facing == spot.facing &&
           distance(seen.area.centre(), spot.area.centre()) < 20;
  });
  if (known) return;
  spotsSeen_.push_back(spot);
  sight.learnt.spots.push_back(spot);
}

Sight Eyes::sightOf() {
  Sight sight{.tick = tick_, .ended = !sights_.empty() && sights_.back().ended};
  const std::vector<Node*> objects = display_.objects();
  const auto box = std::ranges::find(objects, std::string_view{"levelBox"}, [](const Node* object) {
    return std::string_view{object->id};
  });
  if (sight.ended || box == objects.end()) {
    sight.ended = true;
    return sight;
  }
  sight.levelToScreen = (*box)->toScreen();
  const Transform toLevel = sight.levelToScreen.inverse();
  const float scale = (*box)->xScale;
  const Rect screen = display_.view();
  sight.view = toLevel.around(screen);
  const auto isDrawn = [&](const Node& object) { return drawn(object, screen); };
  const auto onScreenNamed = [&](const Node& object, std::string_view id) {
    return object.id == id && isDrawn(object);
  };
  // Where the object is placed; a monster's picture need not be centred on it.
  const auto inLevel = [&](const Node& object) { return toLevel(object.toScreen()(Vec2{})); };
  const auto inView = [&](const Node& object) {
    return isDrawn(object) && screen.contains(centreOnScreen(object));
  };
  // Once seen, a picture of the level is remembered; it does not move.
  const auto see = [&](const Rect& area) {
    if (std::ranges::find(terrainSeen_, area) != terrainSeen_.end()) return;
    terrainSeen_.push_back(area);
    sight.learnt.terrain.push_back(area);
  };

  Surroundings around;
  std::vector<Sighting> monsters;
  bool weaponsShown = false;
  bool paused = false;
  bool uiShown = false;
  for (Node* object : objects) {
    Node& it = *object;
    if (!isDrawn(it)) continue;
    const auto* image = dynamic_cast<const Image*>(&it);
    if (it.id == "PolosaLife" && inView(it)) {
      const float pixels = std::round(it.size.width * scale);
      around.bars.push_back({toLevel(it.toScreen()(Vec2{it.area().left, it.area().centre().y})),
                             std::min(pixels / std::round(fullBar * scale), 1.0f)});
    } else if (it.id == "TextGAVNO") {
      money_ = number(static_cast<const Text&>(it).text());
    } else if (it.id == "TextMONSTERS") {
      toCome_ = number(static_cast<const Text&>(it).text());
    } else if (it.id == "SKY") {
      if (memory_.bounds != it.area()) sight.learnt.bounds = it.area();
    } else if (it.id == "Vihod") {
      hatch_ = inLevel(it);
      sight.learnt.hatch = hatch_;
    } else if (it.id == "Exit") {
      const Vec2 at = inLevel(it);
      sight.learnt.camp = {at, it.xScale, at.y + it.area().bottom() * it.yScale};
    } else if (it.id == "UIweapon") {
      weaponsShown = true;
    } else if (it.id == "UI") {
      uiShown = true;
    } else if (onScreenNamed(it, "rectPause") || onScreenNamed(it, "Kubok")) {
      paused = true;
    } else if (onScreenNamed(it, "btnKrestWindow")) {
      sight.resume = centreOnScreen(it);
    } else if (onScreenNamed(it, "btnPause")) {
      if (static_cast<const Sprite&>(it).frame() != face::pause) sight.resume = centreOnScreen(it);
    }
    if (it.onTouch && !it.asGroup() && inTouchLayer(it))
      sight.buttons.push_back(it.toScreen().around(it.area()));
    if (image && it.parent() && it.parent()->name == Name::platform && isTile(*image)) {
      // The body of a platform lies a little inside its tiles, and rises a little above them.
      const Vec2 at = inLevel(it);
      see({at.x - 50, at.y - 53, PlatformRow::pitch, 103});
    } else if (image && it.name == Name::ground && isGround(*image)) {
      const Vec2 at = inLevel(it);
      see({at.x - 150, at.y - 90, 300, 190});
    }

    switch (nameOf(it)) {
      case Name::btnWeapon:
        if (it.shown()) {
          const auto weapon = static_cast<Weapon>(number(std::string_view{it.id}.substr(9)));
          sight.slots.push_back({weapon, centreOnScreen(it), it.alpha >= 0.99f});
          if (it.xScale > 1.2f) sight.weapon = weapon;
        }
        break;
      case Name::monster:
        if (const MonsterKind* kind = kindDrawn(it); kind && inView(it)) {
          monsters.push_back({.who = -1,
                              .tick = tick_,
                              .since = tick_,
                              .kind = kind,
                              .position = inLevel(it),
                              .size = it.size,
                              .facing = std::copysign(1.0f, it.xScale),
                              .speed = kind->maxSpeed,
                              .gravityScale = std::copysign(1.0f, it.yScale),
                              .frozen = false});
        }
        break;
      case Name::ice:
        if (inView(it)) around.ice.push_back(inLevel(it));
        break;
      case Name::explode:
      case Name::ICEexplode: around.blasts.push_back(inLevel(it)); break;
      case Name::ucaz: around.signs.push_back(inLevel(it)); [[fallthrough]];
      case Name::leftUpBoxer:
      case Name::rightUpBoxer:
      case Name::GravityChanger: {
        const Vec2 at = inLevel(it);
        note(sight, {Spot::Kind::steers, {at.x - 15, at.y - 25, 30, 50}, 0});
        break;
      }
      case Name::bubble:
        if (inView(it)) around.bubbles.push_back({inLevel(it), it.size.width * it.xScale / 2});
        [[fallthrough]];
      case Name::wm:
      case Name::snowman:
      case Name::present:
      case Name::anvil:
        if (it.parent() && it.parent()->id == "WeaponGroup")
          sight.weapons.emplace_back(weaponNamed(nameOf(it)), inLevel(it).x);
        break;
      case Name::bridge:
        if (inView(it)) {
          const Vec2 at = inLevel(it);
          std::erase_if(bridges_,
                        [&](const auto& bridge) { return distance(bridge.first, at) < 5; });
          bridges_.emplace_back(at, it.alpha >= 0.99f);
        }
        break;
      default: break;
    }
  }
  sight.money = money_.value_or(0);
  sight.toCome = toCome_;
  sight.ended = !uiShown && paused;
  sight.running = weaponsShown && !paused && !sight.resume;
  for (Sighting& monster : monsters) {
    monster.frozen = std::ranges::any_of(
        around.ice, [&](Vec2 ice) { return distance(ice, monster.position) < 25; });
    monster.health = healthShown(monster, around);
  }
  follow(monsters, sight, around);
  sight.monsters = known_;
  for (const auto& [at, built] : bridges_) {
    if (built) sight.bridges.push_back({at.x - 160, at.y - 28, 320, 68});
  }
  return sight;
}

void Eyes::follow(std::vector<Sighting>& onScreen, Sight& sight, const Surroundings& around) {
  const Rect& view = sight.view;
  struct Pair {
    float score;
    std::size_t seen, known;
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < onScreen.size(); ++i) {
    for (std::size_t j = 0; j < known_.size(); ++j) {
      const Sighting& was = known_[j];
      if (was.kind != onScreen[i].kind) continue;
      // Out of view, it may have turned or been thrown: only its last place is known.
      const auto gone = static_cast<float>(tick_ - was.tick);
      const bool followed = gone <= 2;
      const Vec2 expected =
          followed ? was.position + (was.velocity + Vec2{was.speed * was.facing, 0}) * gone
                   : was.position;
      // A boxer or a blast can throw one far in a tick.
      const float reach = followed ? 250 : std::min(60 + 10 * gone, 900.0f);
      const float off = distance(expected, onScreen[i].position);
      // One out of view can only come back across the edge of what the screen showed before, and
      // one at the hatch has just come out of it.
      if (!followed && (shrunk(lastView_, 120).contains(onScreen[i].position) ||
                        (hatch_ && distance(*hatch_, onScreen[i].position) < 150)))
        continue;
      // One followed from the last tick goes before one found again after a while.
      if (off <= reach) pairs.push_back({followed ? off : off + reach, i, j});
    }
  }
  std::ranges::sort(pairs, {}, &Pair::score);
  std::vector<bool> seenTaken(onScreen.size()), knownTaken(known_.size());
  for (const Pair& pair : pairs) {
    if (seenTaken[pair.seen] || knownTaken[pair.known]) continue;
    seenTaken[pair.seen] = knownTaken[pair.known] = true;
    Sighting& now = onScreen[pair.seen];
    const Sighting& was = known_[pair.known];
    now.who = was.who;
    now.since = was.since;
    now.speed = was.speed;
    const int gone = tick_ - was.tick;
    if (gone > 2) continue;
    const Vec2 step = (now.position - was.position) / static_cast<float>(gone);
    // Where one that stood on the ground turns, or leaps of itself, others will.
    const bool onItsOwn = !now.frozen && !was.frozen && was.velocity.y == 0 &&
                          !nearAny(around.blasts, now.position, 250) &&
                          !nearAny(around.signs, now.position, 120) &&
                          !std::ranges::any_of(around.bubbles, [&](const auto& bubble) {
                            return distance(bubble.centre, now.position) < bubble.radius + 60;
                          });
    if (onItsOwn && now.facing != was.facing && std::abs(step.y) < 0.3f) {
      note(sight, {Spot::Kind::turn, frontOf(was), now.facing});
    } else if (onItsOwn && step.y * now.gravityScale < -2 && tick_ - was.since > ticksPerSecond) {
      note(sight, {Spot::Kind::jump, frontOf(was), now.facing});
    }
    if (now.frozen) {
      now.speed = 0;
      now.velocity = step;
    } else if (std::abs(step.y) < 0.3f) {
      // A push along the ground is no faster walk; an angry monster walks at most this much faster.
      now.speed = std::clamp(step.x * now.facing, 0.0f, now.kind->maxSpeed * 1.4f);
      now.velocity = {step.x - now.speed * now.facing, 0};
    } else {
      now.velocity = step - Vec2{now.speed * now.facing, 0};
    }
  }
  // One that is not where it was seen, while that place is in view, has gone.
  const Rect inner = shrunk(view, 40);
  std::vector<Sighting> known;
  for (std::size_t j = 0; j < known_.size(); ++j) {
    const Sighting& was = known_[j];
    if (!knownTaken[j] && !inner.contains(was.position) && tick_ - was.tick < keepTicks)
      known.push_back(was);
  }
  for (std::size_t i = 0; i < onScreen.size(); ++i) {
    if (!seenTaken[i]) onScreen[i].who = nextWho_++;
    known.push_back(onScreen[i]);
  }
  known_ = std::move(known);
  lastView_ = view;
}

}  // namespace pellmire
