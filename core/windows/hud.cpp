#include "core/windows/hud.h"

#include <algorithm>
#include <string>

#include "core/objects/effects.h"

namespace pellmire {
namespace {

HudPanel::Counter newCounter(Level& level, const char* id, float x) {
  Font& font = level.app.font;
  Text& shadow = level.Panel->add<Text>(font, "", TextStyle{.color = black}, Vec2{x + 1, 0});
  Text& text = level.Panel->add<Text>(font, "", TextStyle{.color = {255, 140, 0}, .outline = ink},
                                      Vec2{x, 0});
  text.id = id;
  return {text, shadow};
}

void show(const HudPanel::Counter& counter, int value) {
  counter.text->setText(std::to_string(value));
  counter.shadow->setText(counter.text->text());
}

Sprite& newDigit(Level& level, std::string_view name, float offset) {
  Sprite& digit = newNumber(level, *level.UI, level.IcoKaka->position() + Vec2{offset, 0}, 0);
  digit.name = {Name::number, name};
  digit.setScale(0.8f);
  digit.rotation = -10;
  return digit;
}

}  // namespace

void newPanel(Level& level) {
  auto& panel = newObject<HudPanel>(level, *level.UI, Name::panel, nightTint::none);
  level.Panel = panel;
  panel.id = "Panel";
  panel.moveTo({WIDTH / 2, level.screen.TOP + 25});
  panel.size = imageSheetObjects::panel.area.size();
  newObject<Image>(level, panel, {}, nightTint::light, imageSheetObjects::panel, panel.size).alpha =
      0.5f;
  panel.TextGAVNO = newCounter(level, "TextGAVNO", -120);
  panel.TextEXIT = newCounter(level, "TextEXIT", 70);
  panel.TextMONSTERS = newCounter(level, "TextMONSTERS", 220);
  updatePanel(level);
}

void updatePanel(Level& level) {
  show(level.Panel->TextGAVNO, level.scene.GAVNO);
  show(level.Panel->TextEXIT, level.scene.lifeEXIT);
  show(level.Panel->TextMONSTERS, level.scene.MonsterNUM);
}

void newIcoKaka(Level& level) {
  auto& counter =
      newObject<PileCounter>(level, *level.UI, Name::IcoKaka, nightTint::usual, pictures::icoKaka,
                             Size{45, 60}, Vec2{WIDTH / 2, level.screen.TOP + 40});
  level.IcoKaka = counter;
  counter.id = "IcoKaka";
  counter.num1 = newDigit(level, "number1", 40);
  counter.num2 = newDigit(level, "number2", 70);
}

void updatePileCounter(Level& level) {
  const int count = std::min(level.scene.countKAKA, 99);
  level.IcoKaka->num1->setFrame(count / 10 + 1);
  level.IcoKaka->num2->setFrame(count % 10 + 1);
}

}  // namespace pellmire
