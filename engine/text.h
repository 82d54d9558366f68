#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/platform.h"

namespace engine {

enum class Align { left, centre };

struct TextStyle {
  float size = 30;
  Color color = white;
  float wrapWidth = 0;  ///< Lines break at blanks to stay within it; 0 for no limit.
  Align align = Align::centre;
  std::optional<Color> outline;
  Weight weight = Weight::bold;
};

/// UTF-8 text. Its `size` is that of its widest line by all its lines, and follows the text.
class Text : public Node {
 public:
  /// The distance from one line to the next, in font sizes.
  static constexpr float linePitch = 1.2f;

  Text(Font& font, std::string_view text, const TextStyle& style, Vec2 at = {});

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  void setText(std::string_view text);

 protected:
  void paint(DrawList& list, const Transform& transform, float opacity) const override;

 private:
  struct Line {
    std::string_view text;
    float width;
  };

  void layOut();
  void wrap(std::string_view paragraph);
  std::string_view firstLineOf(std::string_view paragraph) const;

  Font& font_;
  TextStyle style_;
  std::string text_;
  std::vector<Line> lines_;
};

}  // namespace engine
