/*
 * Fills the level's `UI` group with a button for each tool whose object the current mode can hold,
 * in rows along the bottom edge. Each button is made from its tool's icon and gets a look for
 * pressed and resting, and its action stores the tool's object name in the scene record. Looks and
 * actions refer to the level and to entries of `tools` instead of copying them, so the level must
 * outlive its buttons.
 */
#include "editor/palette.h"

#include <utility>

namespace pellmire {
namespace {

constexpr float slotSize = 80;

Node& addMotif(Group& group, const Icon& icon) {
  if (const auto* strip = std::get_if<Strip>(&icon.motif)) return group.add<Sprite>(*strip);
  if (const auto* picture = std::get_if<Picture>(&icon.motif)) {
    return group.add<Image>(*picture, icon.size);
  }
  // Only a colour is left here; a width of 50 gives a radius of 25.
  return group.add<Disc>(icon.size.width / 2, std::get<Color>(icon.motif));
}

/// A press doubles a reduced icon's scale, and gives any other a fixed size.
Look lookOf(const Icon& icon) {
  if (icon.scale == Vec2{1, 1}) {
    // Capturing by reference holds because the icons belong to `tools`, which lives as long as the
    // program.
    return [&icon](Node& button, bool pressed) {
      button.size = pressed ? Size{100, 100} : icon.size;
    };
  }
  return [&icon](Node& button, bool pressed) {
    // The sign survives doubling, so a mirrored icon stays mirrored: -0.4 becomes -0.8.
    const Vec2 scale = icon.scale * (pressed ? 2.0f : 1.0f);
    button.setScale(scale.x, scale.y);
  };
}

void newToolButton(Level& level, const Tool& tool) {
  Node& button = addMotif(*level.UI, tool.icon);
  button.id = tool.button;
  button.moveTo(palettePosition(level.screen, tool.slot));
  button.rotation = tool.icon.rotation;
  const Look look = lookOf(tool.icon);
  // Puts the button at rest at once, since the look is what applies the icon's scale.
  look(button, false);
  makeEditorButton(level, button, look, [&level, &tool] { level.scene.tool = tool.object; });
}

}  // namespace

void newPalette(Level& level) {
  for (const Tool& tool : tools) {
    if (isPlaceable(tool.places.kind, *level.scene.typeGame)) newToolButton(level, tool);
  }
}

Vec2 palettePosition(const Screen& screen, Slot slot) {
  // Column 0 is centred at LEFT + 40 and column -1 at RIGHT - 40; rows 1 and 2 lie 40 and 120
  // above BOTTOM.
  const float edge = slot.column < 0 ? screen.RIGHT : screen.LEFT;
  return {edge + slotSize * (static_cast<float>(slot.column) + 0.5f),
          screen.BOTTOM - slotSize * (static_cast<float>(slot.row) - 0.5f)};
}

void makeEditorButton(Level& level, Node& button, Look look, std::function<void()> action) {
  makeButton(level.sounds, button,
             {.look = std::move(look),
              .reach = Gesture::anywhere,
              .click = std::nullopt,
              .cancelActs = true,
              .action = std::move(action)});
}

}  // namespace pellmire
