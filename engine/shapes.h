#pragma once

#include <optional>

#include "engine/node.h"
#include "engine/picture.h"

namespace engine {

/// A still picture, stretched to its `size`.
class Image : public Node {
 public:
  Image(Picture picture, Size drawnSize, Vec2 at = {});

  const Picture& picture() const { return picture_; }

 protected:
  void show(Picture picture) { picture_ = picture; }
  void paint(DrawList& list, const Transform& transform, float opacity) const override;

 private:
  Picture picture_;
};

/// A rectangle filled with its `tint`, or with a vertical gradient.
class Rectangle : public Node {
 public:
  Rectangle(Size drawnSize, Color fill, Vec2 at = {});
  /// One that is placed by its top left corner.
  Rectangle(const Rect& place, Color fill);

  std::optional<Gradient> gradient;

 protected:
  void paint(DrawList& list, const Transform& transform, float opacity) const override;
};

/// A circle filled with its `tint`.
class Disc : public Node {
 public:
  Disc(float radius, Color fill, Vec2 at = {});

 protected:
  void paint(DrawList& list, const Transform& transform, float opacity) const override;
};

}  // namespace engine
