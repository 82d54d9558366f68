#pragma once

#include "core/level.h"

namespace pellmire {

/// The money, the camp's lives and the monsters still to come. It shares a group with its
/// counters, which do not take on its faintness.
struct HudPanel : Image {
  using Image::Image;

  struct Counter {
    Handle<Text> text;
    Handle<Text> shadow;
  };

  Counter TextGAVNO, TextEXIT, TextMONSTERS;
};

/// The piles collected on a course, in two digits.
struct PileCounter : Image {
  using Image::Image;

  Handle<Sprite> num1, num2;
};

void newPanel(Level& level);
void updatePanel(Level& level);
void hidePanel(Level& level);

void newIcoKaka(Level& level);
void updatePileCounter(Level& level);

}  // namespace pellmire
