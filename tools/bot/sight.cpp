#include "tools/bot/sight.h"

#include <algorithm>

#include "core/objects/furniture.h"
#include "engine/clock.h"

namespace pellmire {
namespace {

void collectButtons(Node& object, std::vector<Rect>& buttons) {
  if (!object.visible) return;
  if (Group* group = object.asGroup()) {
    for (Node* child : group->children()) collectButtons(*child, buttons);
  } else if (object.onTouch) {
    buttons.push_back(object.toScreen().around(object.area()));
  }
}

Sighting sightingOf(Monster& monster) {
  return {.who = &monster,
          .kind = &monster.kind,
          .position = monster.position(),
          .velocity = monster.body()->velocity() / ticksPerSecond,
          .size = monster.size,
          .facing = monster.facing(),
          .speed = monster.speed,
          .gravityScale = monster.gravityScale(),
          .health = monster.physic == Physic::walking ? monster.health : 0,
          .frozen = monster.frozen()};
}

}  // namespace

const Sighting* Sight::find(const Monster* who) const {
  const auto found = std::ranges::find(monsters, who, &Sighting::who);
  return found == monsters.end() ? nullptr : &*found;
}

bool Sight::covered(Vec2 screenPoint, float margin) const {
  return std::ranges::any_of(buttons, [&](const Rect& button) {
    return Rect{button.left - margin, button.top - margin, button.width + 2 * margin,
                button.height + 2 * margin}
        .contains(screenPoint);
  });
}

Eyes::Eyes(const Level& level, int lag) : level_(level), lag_(lag) { sights_.push_back(sightOf()); }

void Eyes::look() {
  ++tick_;
  sights_.push_back(sightOf());
  while (sights_.back().tick - sights_.front().tick > lag_) sights_.pop_front();
}

Sight Eyes::sightOf() const {
  Sight sight{.tick = tick_,
              .running = level_.running(),
              .money = level_.scene.GAVNO,
              .coolDown = level_.scene.NO_SHOOT,
              .weapon = level_.scene.object,
              .levelToScreen = level_.levelBox->toScreen()};
  level_.MonsterGroup->forEach([&](Node& object) {
    if (object.name == Name::monster) sight.monsters.push_back(sightingOf(object.as<Monster>()));
  });
  for (const auto& group : {level_.UI, level_.WeaponGroup, level_.OtherGroup}) {
    collectButtons(*group, sight.buttons);
  }
  level_.OtherGroup->forEach([&](Node& object) {
    if (object.name == Name::bridge && object.as<Bridge>().built())
      sight.bridges.push_back({object.x - 160, object.y - 28, 320, 68});
  });
  return sight;
}

}  // namespace pellmire
