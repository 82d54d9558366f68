#include "engine/transition.h"

namespace engine {
namespace {

float easeInOut(float t) { return t * t * (3 - 2 * t); }

/// Draws a view as a card the size of the screen: what lies beyond its edges does not show.
void drawCard(DrawList& list, const Node& view, const Transform& placing, float darkness = 0) {
  list.commands.push_back({DrawCommand::Clip{}, list.view, placing});
  view.draw(list, placing);
  if (darkness > 0) {
    list.commands.push_back({DrawCommand::Fill{black}, list.view, placing, black, darkness});
  }
  list.commands.push_back({DrawCommand::Clip{}, list.view});
}

void slide(DrawList& list, const Node& from, const Node& to, Vec2 way, float progress) {
  drawCard(list, from, Transform::placing(way * progress));
  drawCard(list, to, Transform::placing(way * (progress - 1)));
}

/// The old view darkens and shrinks to `smallest`, then the new one comes the same way back.
void dip(DrawList& list, const Node& from, const Node& to, float smallest, float progress) {
  const float depth = 1 - std::abs(2 * progress - 1);
  const float scale = std::lerp(1.0f, smallest, depth);
  const Transform zoom = Transform::placing(list.view.centre() * (1 - scale), {scale, scale});
  drawCard(list, progress < 0.5f ? from : to, zoom, depth);
}

}  // namespace

void drawTransition(DrawList& list, Effect effect, float progress, const Node& from,
                    const Node& to) {
  const float eased = easeInOut(progress);
  switch (effect) {
    case Effect::none: return to.draw(list, {});
    case Effect::slideUp: return slide(list, from, to, {0, -list.view.height}, eased);
    case Effect::slideDown: return slide(list, from, to, {0, list.view.height}, eased);
    case Effect::fade: return dip(list, from, to, 1, progress);
    case Effect::zoomOutInFade: return dip(list, from, to, 0.1f, progress);
    case Effect::fromRight:
      from.draw(list, {});
      return drawCard(list, to, Transform::placing({list.view.width * (1 - eased), 0}));
  }
}

}  // namespace engine
