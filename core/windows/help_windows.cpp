/*
 * Builds closable windows and a pointing arrow inside `windowMenu`. A window is one group holding
 * its picture, its cross and its contents, so closing it removes the lot at once. The action of
 * the cross clears the window and the arrow, then calls `advanceTutorial`, which may build the
 * next window here.
 */
#include "core/windows/help_windows.h"

#include <array>

#include "core/camera.h"
#include "core/windows/tutorial.h"

namespace pellmire {
namespace {

struct Portrait {
  Picture picture;
  Size size;
};

/// In the order of `Weapon`.
constexpr auto weaponPortraits = std::to_array<Portrait>({
    {imageSheetObjects::watermelon, {150, 150}},
    {pictures::bubbleHelp, {150, 150}},
    {imageSheetObjects::snowman, {110, 140}},
    {imageSheetObjects::present, {100, 100}},
    {imageSheetObjects::anvil, {150, 130}},
    {pictures::bridgeHelp, {150, 150}},
});

constexpr Vec2 portraitPlace = CENTRE - Vec2{0, 150};
constexpr float portraitScale = 1.2f;

// The arrow hangs in `windowMenu` and not in the window's group, so it has to be removed
// separately. The tutorial steps on last, because that step may open the next window.
void touchKrestWindow(Level& level, Group& parts) {
  parts.removeSelf();
  level.arrowHelp.remove();
  advanceTutorial(level);
}

void newBtnKrestWindow(Level& level, Group& parts, Vec2 corner) {
  Sprite& cross = parts.add<Sprite>(ButtonsSet, corner, face::no);
  cross.id = "btnKrestWindow";
  cross.setScale(0.7f);
  makeLevelButton(level, cross,
                  {
                      .look = scales(0.7f, 1),
                      .reach = 50,
                      .cancelActs = true,
                      .action = [&level, &parts] { touchKrestWindow(level, parts); },
                  });
}

/// A group for a window's parts, with its picture and its close cross in it.
Group& newClosableWindow(Level& level, const char* id, Vec2 at, Size size, Vec2 scale = {1, 1}) {
  Group& parts = level.windowMenu->addGroup();
  Image& window = parts.add<Image>(pictures::window, size, at);
  window.id = id;
  window.setScale(scale.x, scale.y);

  // The cross sits 20 units in from the top right corner of the scaled picture. A 500 by 500
  // window at scale {1, 0.4} spans 500 by 200, which puts the cross 230 right of and 80 above
  // `at`.
  newBtnKrestWindow(level, parts,
                    at + Vec2{size.width * scale.x / 2 - 20, 20 - size.height * scale.y / 2});
  return parts;
}

Text& addText(Level& level, Group& parts, const char* id, const std::string& words, float size,
              float wrapWidth, Vec2 at) {
  const TextStyle style{.size = size, .color = textBlue, .wrapWidth = wrapWidth};
  Text& text = parts.add<Text>(level.app.font, words, style, at);
  text.id = id;
  return text;
}

Group& newIntroduction(Level& level, Setting met, const std::string& name,
                       const std::string& description) {
  // Recorded when the window is built, not when it is closed.
  level.app.saved.markMet(met);
  Group& parts = newClosableWindow(level, "windowNew", CENTRE, {460, 600});
  parts.add<Image>(pictures::btnLevel, Size{280, 280}, portraitPlace);
  addText(level, parts, "TextName", name, 35, 360, CENTRE + Vec2{0, -8}).anchor =
      anchors::topCentre;
  addText(level, parts, "TextDescription", description, 22, 360, CENTRE + Vec2{0, 40}).anchor =
      anchors::topCentre;
  return parts;
}

}  // namespace

void newWindowHelp(Level& level, Txt txtHelp, Vec2 at, Vec2 scale) {
  Group& parts = newClosableWindow(level, "windowHelp", at, {500, 500}, scale);
  Text& text = addText(level, parts, "TextHelp", level.app.translate(txtHelp), 33, 380, at);
  if (txtHelp != Txt::txtHelpPinch) return;
  // The pinch text hangs from 220 above the middle, which leaves the lower part for the hands:
  // their picture spans from 17.5 above to 217.5 below.
  text.anchor = anchors::topCentre;
  text.y = at.y - 220;
  parts.add<Image>(pictures::hands, Size{400, 235}, at + Vec2{0, 100});
}

void newWindowNewObject(Level& level, Kind monster) {
  const Translate& translate = level.app.translate;
  const MonsterKind& kind = monsterKind(monster);
  const int number = static_cast<int>(monster);
  Group& parts = newIntroduction(level, kind.met, translate(Txt::txtMonsterName, number),
                                 translate(Txt::txtMonsterDescription, number));
  Sprite& portrait = parts.add<Sprite>(kind.set[level.scene.typeLevel], portraitPlace);
  portrait.setScale(portraitScale);
  portrait.play();
}

void newWindowNewObject(Level& level, Weapon weapon) {
  const Translate& translate = level.app.translate;
  const int number = static_cast<int>(weapon);
  Group& parts =
      newIntroduction(level, weaponKind(weapon).met, translate(Txt::txtWeaponName, number),
                      translate(Txt::txtWeaponDescription, number));
  // Weapon numbers start at 1 and the table at 0: number 1 takes entry 0 and number 6 the last,
  // entry 5. A further weapon needs its own row, or this would read past the end.
  const Portrait& portrait = weaponPortraits[static_cast<std::size_t>(number - 1)];
  parts.add<Image>(portrait.picture, portrait.size, portraitPlace).setScale(portraitScale);
}

// `level.arrowHelp` holds one arrow, so a second one made before the first is removed would leave
// the first behind when the window closes.
void newArrowHelp(Level& level, Vec2 at, float rotation) {
  Sprite& arrow = level.windowMenu->add<Sprite>(ArrowHelpSet, at);
  level.arrowHelp = arrow;
  arrow.name = Name::arrowHelp;
  arrow.id = "arrowHelp";
  arrow.rotation = rotation;
  arrow.play();
}

}  // namespace pellmire
