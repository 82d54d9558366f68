/*
 * Turns the commands of a draw list into textured quads in screen pixels. Each frame fits the view
 * to the canvas, resets the clip to the view and then sends the commands in order to the overload
 * for their motif. An overload takes a texture from the cache and paints it at once; a clip paints
 * nothing but limits what follows. The cache is told of the frame's end only after the last quad.
 */
#include "engine/desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

float length(Vec2 vector) { return distance({}, vector); }

/// Takes the unit square to `area`.
Transform spanning(const Rect& area) {
  return Transform::placing({area.left, area.top}, {area.width, area.height});
}

Size sizeOf(const Quad& quad) { return {length(quad.place.xAxis), length(quad.place.yAxis)}; }

/// Scaled text is rendered at the next power of two, so a tween does not render it every frame.
float letteringStep(const Transform& transform) {
  // Keeps a scale that is 1 but for rounding from going up to 2. A scale of 1.3 gives 2, and one
  // of 5 gives 8, which is cut to 4; a scale of 0 ends at 0.5.
  constexpr float roundingSlack = 0.001f;
  const float scale = std::max(length(transform.xAxis), length(transform.yAxis));
  return std::clamp(std::exp2(std::ceil(std::log2(scale) - roundingSlack)), 0.5f, 4.0f);
}

bool onlyMoves(const Transform& transform) {
  return transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
}

Vec2 rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

}  // namespace

Transform fitting(const Rect& view, PixelSize screen) {
  const auto [width, height] = screen.exact();
  const float scale = std::min(width / view.width, height / view.height);
  // A view of 400 by 300 on a screen of 1000 by 600 gets the scale 2 and is 800 wide, which leaves
  // 100 pixels free on either side.
  return Transform::placing(Vec2{width, height} / 2 - view.centre() * scale, {scale, scale});
}

Renderer::Renderer(Canvas& canvas, std::filesystem::path assets, SystemFont& font)
    : canvas_(canvas), textures_(canvas, std::move(assets), font) {}

void Renderer::draw(const DrawList& list) {
  view_ = list.view;
  // Has to precede `clipTo`, which calculates with both `view_` and `toPixels_`.
  toPixels_ = fitting(view_, canvas_.beginFrame());
  clipTo(view_);
  for (const DrawCommand& command : list.commands) {
    std::visit([&](const auto& motif) { this->draw(command, motif); }, command.motif);
  }
  textures_.endFrame();
}

void Renderer::draw(const DrawCommand& command, const Picture& picture) {
  const Quad quad = quadOf(command);
  textures_.picture(picture, sizeOf(quad)).texture->paint(quad);
}

void Renderer::draw(const DrawCommand& command, DrawCommand::Fill fill) {
  Quad quad = quadOf(command);
  quad.tint.bottom = fill.bottom;
  textures_.solid().texture->paint(quad);
}

void Renderer::draw(const DrawCommand& command, DrawCommand::Disc /*disc*/) {
  const Quad quad = quadOf(command);
  // Only the width picks the texture; the quad gives the disc its final shape.
  textures_.disc(sizeOf(quad).width).texture->paint(quad);
}

void Renderer::draw(const DrawCommand& command, DrawCommand::Line /*line*/) {
  constexpr float thickness = 1.5f;
  Quad quad = quadOf(command);
  // The line is the diagonal of the area. With axes of (30, 0) and (0, 40), `along` is (30, 40)
  // with length 50, and `across` is (-1.2, 0.9), which is 1.5 pixels long. Moving the origin back
  // by half of that centres the line on the diagonal.
  const Vec2 along = quad.place.xAxis + quad.place.yAxis;
  // Without a length there is no direction, and the division below would be by zero.
  if (along == Vec2{}) return;
  const Vec2 across = Vec2{-along.y, along.x} * (thickness / length(along));
  quad.place = {along, across, quad.place.origin - across / 2};
  textures_.solid().texture->paint(quad);
}

void Renderer::draw(const DrawCommand& command, const DrawCommand::Lettering& lettering) {
  const float texelsPerUnit = toPixels_.xAxis.x * letteringStep(command.transform);
  const auto& line = textures_.lettering(lettering, command.color, lettering.size * texelsPerUnit);
  const Vec2 size = Vec2{line.size.width, line.size.height} / texelsPerUnit;
  const Transform place = Transform::placing(command.area.centre() - size / 2, size);

  Quad quad = quadOf(command);
  quad.place = toPixels_ * command.transform * place;
  // The texture already holds the text and outline in their colours, so another tint would colour
  // them twice.
  quad.tint = {white, white};
  // Plain text is sharpest with each texel on a pixel.
  if (onlyMoves(command.transform)) quad.place.origin = rounded(quad.place.origin);
  line.texture->paint(quad);
}

void Renderer::draw(const DrawCommand& command, DrawCommand::Clip /*clip*/) {
  // Replaces the clip before it rather than narrowing it.
  clipTo(command.transform.around(command.area));
}

Quad Renderer::quadOf(const DrawCommand& command) const {
  return {.place = toPixels_ * command.transform * spanning(command.area),
          .tint = {command.color, command.color},
          .alpha = std::clamp(command.alpha, 0.0f, 1.0f)};
}

void Renderer::clipTo(const Rect& area) {
  const auto pixelAt = [&](float x, float y) { return rounded(toPixels_(view_.nearest({x, y}))); };
  const Vec2 from = pixelAt(area.left, area.top);
  const Vec2 to = pixelAt(area.right(), area.bottom());
  canvas_.clip({from.x, from.y, to.x - from.x, to.y - from.y});
}

}  // namespace engine
