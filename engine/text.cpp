/*
 * Breaks a string into measured lines and draws them as one block. The constructor and `setText`
 * both end in `layOut`, which rebuilds the lines and then the size; `paint` only reads them. The
 * lines are views into `text_`, so a change of that string has to be followed by a new layout.
 */
#include "engine/text.h"

#include <algorithm>

#include "engine/draw_list.h"

namespace engine {

Text::Text(Font& font, std::string_view text, const TextStyle& style, Vec2 at)
    : font_(font), style_(style), text_(text) {
  tint = style.color;
  moveTo(at);
  layOut();
}

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Text::layOut() {
  lines_.clear();
  for (std::size_t start = 0; start < text_.size();) {
    // Without a further line feed, the text's end closes the paragraph. "a\n\nb" gives three
    // paragraphs, the middle one empty, while a line feed at the very end adds none.
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    wrap(std::string_view(text_).substr(start, end - start));
    start = end + 1;
  }
  size = {0, static_cast<float>(lines_.size()) * style_.size * linePitch};
  for (const Line& line : lines_) size.width = std::max(size.width, line.width);
}

void Text::wrap(std::string_view paragraph) {
  // Tests last, so an empty paragraph still gets its line.
  do {
    const std::string_view line = firstLineOf(paragraph);
    lines_.push_back({line, font_.width(line, style_.size, style_.weight)});
    paragraph.remove_prefix(std::min(line.size() + 1, paragraph.size()));
  } while (!paragraph.empty());
}

/// As many words as fit, and at least one.
std::string_view Text::firstLineOf(std::string_view paragraph) const {
  while (style_.wrapWidth > 0 &&
         font_.width(paragraph, style_.size, style_.weight) > style_.wrapWidth) {
    const std::size_t blank = paragraph.rfind(' ');
    if (blank == std::string_view::npos) break;
    paragraph = paragraph.substr(0, blank);
  }
  return paragraph;
}

void Text::paint(DrawList& list, const Transform& transform, float opacity) const {
  const Rect block = area();
  Rect place{.top = block.top, .height = style_.size * linePitch};
  for (const Line& line : lines_) {
    // In a block 100 wide, a centred line of 60 starts 20 from the left.
    place.left = block.left + (style_.align == Align::centre ? (block.width - line.width) / 2 : 0);
    place.width = line.width;
    if (line.width > 0) {
      const DrawCommand::Lettering lettering{line.text, style_.size, style_.outline, style_.weight};
      list.commands.push_back({lettering, place, transform, tint, opacity});
    }
    place.top += place.height;
  }
}

}  // namespace engine
