/*
 * Implements the basic drawable nodes. The constructors set size, tint and position, and each
 * paint appends one command that covers the node's area under the given transform and opacity.
 */
#include "engine/shapes.h"

#include "engine/draw_list.h"

namespace engine {

Image::Image(Picture picture, Size drawnSize, Vec2 at) : picture_(picture) {
  size = drawnSize;
  moveTo(at);
}

void Image::paint(DrawList& list, const Transform& transform, float opacity) const {
  list.commands.push_back({picture_, area(), transform, tint, opacity});
}

Rectangle::Rectangle(Size drawnSize, Color fill, Vec2 at) {
  size = drawnSize;
  tint = fill;
  moveTo(at);
}

Rectangle::Rectangle(const Rect& place, Color fill)
    : Rectangle(place.size(), fill, {place.left, place.top}) {
  // The position is the rectangle's top left corner, so the anchor has to be that corner too.
  anchor = anchors::topLeft;
}

void Rectangle::paint(DrawList& list, const Transform& transform, float opacity) const {
  // A plain fill is a gradient with equal ends; a gradient that is set replaces the tint
  // altogether.
  const Gradient fill = gradient.value_or(Gradient{tint, tint});
  list.commands.push_back({DrawCommand::Fill{fill.bottom}, area(), transform, fill.top, opacity});
}

Disc::Disc(float radius, Color fill, Vec2 at) {
  // The size is the diameter: radius 5 gives 10 by 10.
  size = {2 * radius, 2 * radius};
  tint = fill;
  moveTo(at);
}

void Disc::paint(DrawList& list, const Transform& transform, float opacity) const {
  list.commands.push_back({DrawCommand::Disc{}, area(), transform, tint, opacity});
}

}  // namespace engine
