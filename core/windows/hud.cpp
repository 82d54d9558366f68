/*
 * Builds the figures at the top of the screen and refreshes them from `level.scene`. The builders
 * store what they make in `level`, and the update functions reach it through those handles, so a
 * builder has to run before its update. Nothing here watches the scene: code that changes a figure
 * has to call the update as well.
 */
#include "core/windows/hud.h"

#include <algorithm>
#include <string>

#include "core/objects/effects.h"

namespace pellmire {
namespace {

// Takes its place and group from `level.Panel`, which must be set first. The shadow is added
// before the text so that it lies beneath, 1 unit to the right.
HudPanel::Counter newCounter(Level& level, const char* id, float offset) {
  Font& font = level.app.font;
  Group& parts = *level.Panel->parent();
  const Vec2 at = level.Panel->position() + Vec2{offset, 0};
  Text& shadow = parts.add<Text>(font, "", TextStyle{.color = black}, at + Vec2{1, 0});
  Text& text = parts.add<Text>(font, "", TextStyle{.color = {255, 140, 0}, .outline = ink}, at);
  text.id = id;
  return {text, shadow};
}

void show(const HudPanel::Counter& counter, int value) {
  counter.text->setText(std::to_string(value));
  counter.shadow->setText(counter.text->text());
}

Sprite& newDigit(Level& level, std::string_view name, Vec2 at) {
  Sprite& digit = newNumber(level, *level.UI, at, 0);
  digit.name = {Name::number, name};
  digit.setScale(0.8f);
  digit.rotation = -10;
  return digit;
}

}  // namespace

void newPanel(Level& level) {
  auto& panel = newObject<HudPanel>(level, level.UI->addGroup(), Name::panel, nightTint::light,
                                    imageSheetObjects::panel, Size{530, 75},
                                    Vec2{WIDTH / 2, level.screen.TOP + 25});
  level.Panel = panel;
  panel.id = "Panel";
  panel.alpha = 0.5f;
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

// Hides the whole group, so the counters go with the panel.
void hidePanel(Level& level) { level.Panel->parent()->visible = false; }

void newIcoKaka(Level& level) {
  const Vec2 at{WIDTH / 2, level.screen.TOP + 40};
  // The digits lie beneath the icon.
  Sprite& num1 = newDigit(level, "number1", at + Vec2{40, 0});
  Sprite& num2 = newDigit(level, "number2", at + Vec2{70, 0});
  auto& counter = newObject<PileCounter>(level, *level.UI, Name::IcoKaka, nightTint::usual,
                                         pictures::icoKaka, Size{45, 60}, at);
  level.IcoKaka = counter;
  counter.id = "IcoKaka";
  counter.num1 = num1;
  counter.num2 = num2;
}

// Digit d is frame d + 1: a count of 37 sets frames 4 and 8, and 7 shows as 07 with frames 1 and
// 8. The count shown stops at 99, as 100 would ask for frame 11, past the ten digits.
void updatePileCounter(Level& level) {
  const int count = std::min(level.scene.countKAKA, 99);
  level.IcoKaka->num1->setFrame(count / 10 + 1);
  level.IcoKaka->num2->setFrame(count % 10 + 1);
}

}  // namespace pellmire
