/*
 * Offers weapons and bridges as buttons and takes the player's choice. A tap on a weapon stores it
 * in `scene.object`, and useWeapon charges for it when it is used; a bridge is paid for at once.
 * Both check the money at the touch itself, so the greyed look set each tick is display alone.
 */
#include "core/defence/weapon_bar.h"

#include <utility>

#include "core/camera.h"
#include "core/objects/furniture.h"

namespace pellmire {
namespace {

constexpr int doubleTapMilliseconds = 200;

void enlargeChosenWeapon(Level& level) {
  level.UIweapon->forEach([&](Node& button) {
    button.setScale(button.as<WeaponButton>().weapon == level.scene.object ? 1.5f : 1);
  });
}

void touchBtnWeapon(Level& level, Weapon weapon) {
  // A weapon that is too dear leaves the earlier choice in place.
  if (!level.affords(weapon)) return level.sounds.play(Sound::sndGudok);
  level.sounds.play(Sound::sndButton);
  level.scene.object = weapon;
  enlargeChosenWeapon(level);
}

void buyBridge(Level& level, BuyButton& button) {
  button.platform->alpha = 1;
  // Until now the bridge was a sensor that things passed through; this makes it solid.
  button.platform->body()->setSensor(false);
  // The name does two jobs: it turns away further taps, and it keeps updateFurniture from making
  // the button visible again.
  button.name = Name::buyOFF;
  button.visible = false;
  level.scene.GAVNO -= weaponKind(Weapon::bridge).price;
  level.sounds.play(Sound::sndBuy);
  newStars(level, button.position() + Vec2{0, 35});
}

void touchBtnBuyPlatform(Level& level, BuyButton& button) {
  if (!level.running() || button.name == Name::buyOFF) return;
  const std::int64_t now = level.app.stage.milliseconds();
  // Each release becomes the start of a possible pair: at 1000 and 1150 the gap of 150 buys, while
  // at 1000 and 1300 nothing is bought but 1300 may pair with a third.
  const auto last = std::exchange(button.Time, now);
  if (last && now - *last < doubleTapMilliseconds && level.affords(Weapon::bridge)) {
    buyBridge(level, button);
  }
}

void showPrice(Sprite& button, bool affordable, int face, int greyedFace) {
  button.setFrame(affordable ? face : greyedFace);
  button.alpha = affordable ? 1 : 0.5f;
}

}  // namespace

// Slots count from 1, and half a slot is taken off to centre the button: slot 1 stands half a slot
// from the left edge, slot 2 one and a half.
Vec2 slotPosition(const Screen& screen, Weapon weapon) {
  const auto slot = static_cast<float>(weapon);
  return {screen.LEFT + (slot - 0.5f) * screen.realWIDTH / weaponSlots, screen.BOTTOM - 60};
}

WeaponButton& newBtnWeapon(Level& level, Weapon weapon) {
  const int slot = static_cast<int>(weapon);
  auto& button = newObject<WeaponButton>(level, *level.UIweapon, Name::btnWeapon, nightTint::light,
                                         ButtonWeaponSet, slotPosition(level.screen, weapon), slot);
  button.id = "btnWeapon" + std::to_string(slot);
  button.weapon = weapon;
  // Needs `weapon` set first, as it compares it with the choice; this sizes a button created for
  // the weapon already chosen.
  enlargeChosenWeapon(level);
  makeLevelButton(level, button,
                  {.look = {},
                   .reach = Gesture::anywhere,
                   .click = {},
                   .cancelActs = true,
                   .action = [&level, weapon] { touchBtnWeapon(level, weapon); }});
  return button;
}

BuyButton& newBtnBuyPlatform(Level& level, Bridge& bridge) {
  auto& button = newObject<BuyButton>(level, *level.OtherGroup, Name::buy, nightTint::light,
                                      ButtonsBuyBridgeSet, bridge.position() - Vec2{0, 15});
  button.platform = bridge;
  // The action captures the button by reference, so the button must outlive its listener.
  makeLevelButton(level, button,
                  {.look = scales(1, 1.2f),
                   .reach = Gesture::anywhere,
                   .cancelActs = true,
                   .action = [&level, &button] { touchBtnBuyPlatform(level, button); }});
  return button;
}

void updateWeaponBar(Level& level) {
  level.UIweapon->forEach([&](Node& child) {
    auto& button = child.as<WeaponButton>();
    const int face = static_cast<int>(button.weapon);
    // The greyed faces follow the normal ones in the same order, so weapon 2 uses frame 2 or frame
    // 2 + weaponSlots.
    showPrice(button, level.affords(button.weapon), face, face + weaponSlots);
  });
  // The third level's landing window points at the bar.
  level.UIweapon->visible = level.running() || (level.is(1, 3) && level.scene.NO_MOVE_SCREEN);
}

void updateBuyButton(Level& level, BuyButton& button) {
  // Before the hatch appears the button's visibility is left as it was; afterwards it follows
  // play.
  if (level.Vihod->stop != Hatch::Stop::hidden) button.visible = level.running();
  showPrice(button, level.affords(Weapon::bridge), 1, 2);
}

}  // namespace pellmire
