/*
 * Lays out a level as a draw list. The constructor chooses the stretch, the rows and the scale;
 * drawRow then draws each row's share of the level with the outlines of its bodies, and has
 * drawRulers add ticks and numbers around it. Hidden objects are made visible for the drawing and
 * hidden again afterwards.
 */
#include "tools/driver/map.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/names.h"

namespace pellmire {
namespace {

// In level units; a longer stretch is cut into rows.
constexpr float longestRow = 6000;

// In pixels.
constexpr float rowWidth = 2000;
// Holds the ruler numbers: one above a row is centred 13 pixels up and is 15 high, so it reaches
// 20.5 of the 24.
constexpr Vec2 margin{48, 24};
constexpr float labelSize = 15;

/// Makes the hidden objects that a layout places visible, and returns them.
std::vector<Node*> reveal(const Level& level) {
  std::vector<Node*> revealed;
  for (const Handle<Group>& layer : {level.OtherGroup, level.ObjectsGroup, level.ArrowGroup}) {
    if (!layer) continue;
    layer->forEach([&](Node& object) {
      // Objects already visible stay off the list, so hiding the listed ones later restores the
      // level exactly.
      if (object.visible || object.name == Name::parachute) return;
      object.visible = true;
      revealed.push_back(&object);
    });
  }
  return revealed;
}

}  // namespace

Map::Map(Level& level, Stretch stretch) : level_(level) {
  if (!level.levelBox) throw std::runtime_error("the scene has no level to map");
  const Rect bounds = level.bounds();
  const float left = std::max(stretch.left, 0.0f);
  // The default right end is infinity, which becomes the level's width here.
  const float length = std::min(stretch.right, bounds.width) - left;
  if (length < 1) throw std::runtime_error("nothing of the level lies in that stretch");

  // A length of 13000 gives 3 rows of about 4333 units each.
  const float rows = std::ceil(length / longestRow);
  const Size row{length / rows, bounds.height};
  // Rows are shrunk but never enlarged: 4000 units are drawn at 0.5, 1500 at 1.
  scale_ = std::min(1.0f, rowWidth / row.width);
  // Rounded up so that each row starts on a whole pixel.
  const float pitch = std::ceil(margin.y + row.height * scale_);
  list_.view = {0, 0, std::ceil(2 * margin.x + row.width * scale_), rows * pitch + margin.y};

  const std::vector<Node*> revealed = reveal(level);
  for (float i = 0; i < rows; ++i) {
    drawRow({left + i * row.width, 0, row.width, row.height}, margin + Vec2{0, i * pitch});
  }
  for (Node* object : revealed) object->visible = false;
}

void Map::drawRow(const Rect& part, Vec2 corner) {
  // Shifted so that the row's left edge, not the level's, lands on the corner.
  const Transform toPixels =
      Transform::placing(corner - Vec2{part.left * scale_, 0}, {scale_, scale_});
  const Group& box = *level_.levelBox;
  list_.commands.push_back({DrawCommand::Clip{}, part, toPixels});
  // The inverse cancels the box's own placement in its parent, so its current position does not
  // shift the map.
  box.draw(list_, toPixels * box.toParent().inverse());
  level_.physics.drawOutlines(list_, toPixels);
  // The rulers lie outside the row's part, so the clip is widened before they are drawn.
  list_.commands.push_back({DrawCommand::Clip{}, list_.view});
  drawRulers(part, toPixels);
}

/// A tick every 100 units; some of them are numbered and ruled across the row.
void Map::drawRulers(const Rect& part, const Transform& toPixels) {
  const int numberEvery = scale_ > 0.6f ? 100 : 500;
  const Rect frame = toPixels.around(part);
  const auto mark = [&](int value, const Rect& tick, const Rect& rule, Vec2 label) {
    list_.commands.push_back({DrawCommand::Line{}, tick});
    if (value % numberEvery != 0) return;
    list_.commands.push_back({DrawCommand::Line{}, rule, {}, white, 0.3f});
    drawLabel(value, label);
  };
  // A row may start between ticks: one from 4333 has its first at 4400.
  for (float x = std::ceil(part.left / 100) * 100; x <= part.right(); x += 100) {
    const float at = toPixels({x, 0}).x;
    mark(static_cast<int>(x), {at, frame.top, 0, -5}, {at, frame.top, 0, frame.height},
         {at, frame.top - 13});
  }
  for (float y = 100; y < part.height; y += 100) {
    const float at = toPixels({0, y}).y;
    mark(static_cast<int>(y), {frame.left, at, -5, 0}, {frame.left, at, frame.width, 0},
         {frame.left - 26, at});
  }
}

void Map::drawLabel(int value, Vec2 centre) {
  // A deque leaves its earlier strings in place as it grows, so references to them stay valid.
  const std::string& text = labels_.emplace_back(std::to_string(value));
  const float width = level_.app.font.width(text, labelSize, Weight::bold);
  list_.commands.push_back({DrawCommand::Lettering{text, labelSize},
                            {centre.x - width / 2, centre.y - labelSize / 2, width, labelSize}});
}

}  // namespace pellmire
