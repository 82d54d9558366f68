#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"
#include "engine/picture.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace pellmire {

/// What a notice had better not hide, on the screen.
struct NoticeSights {
  std::vector<Rect> heed;   ///< Buttons and captions with the margin around them.
  std::vector<Rect> keep;   ///< The other texts with the margin around them, and low pictures.
  std::vector<Rect> spare;  ///< The pictures that the game holds by a name.
  bool operator==(const NoticeSights&) const = default;
};

/// What the `layers` show. Play (what has a body) is not minded, nor what is as wide as the
/// content.
NoticeSights noticeSights(const std::vector<const Group*>& layers);

struct NoticePlace {
  Vec2 centre;
  float hidden = 0;  ///< The area of buttons and texts, and their margins, that it hides there.
  float heeded = 0;  ///< The part of it that is of buttons and captions.
};

/// The centre of a plate of `size` within `view` where it hides least of the `sights`: at the
/// bottom edge if it hides nothing there; else where it hides least of the buttons and captions,
/// then of the other texts, then of the named pictures, nearest the top and then the middle.
/// `current` is kept while a move gains nothing.
NoticePlace noticePlace(const NoticeSights& sights, const Rect& view, Size size,
                        std::optional<Vec2> current = std::nullopt);

/// A plate above every scene that tells the player of a trouble that the game goes on despite.
/// It takes no touches and goes by itself; notices that come while one stands wait their turn. It
/// stands where it hides none of the buttons and texts of the scene and of the windows over it.
class Notice {
 public:
  static constexpr int standMilliseconds = 8000;
  /// Cut in nine: the corners keep their size, the rest stretches to the lines.
  static constexpr Picture plate{"notice.png"};
  static constexpr Size plateSource{120, 64};
  static constexpr float plateCorner = 20;
  /// The widest that a line of the text or the detail may be. Where a plate of such lines would
  /// hide a button or a text, narrower lines are tried, in more of them.
  static constexpr float lineWidth = 760;
  static constexpr std::array<float, 3> lineWidths{lineWidth, 600, 460};
  /// At least 13 pixels high on an 800x600 window, which shows the content at five sixths.
  static constexpr float textSize = 16;
  static constexpr float detailSize = 15.6f;
  /// Kept free around the buttons and texts that the plate avoids.
  static constexpr float margin = 8;
  /// Print this large is a caption, a title or a question, which the plate hides last of all.
  static constexpr float captionSize = 40;
  /// Between the plate and the screen's edge.
  static constexpr float edge = 3;

  Notice(Stage& stage, Font& font);

  /// `detail` goes on a line of its own in regular print, shortened in the middle if need be. While
  /// a notice stands, this one waits until it has gone, unless the same is standing or waiting; one
  /// with the same text takes the place of that one, with its detail.
  void show(std::string_view text, std::string_view detail);
  /// Takes back a notice that is no longer so, standing or waiting.
  void withdraw(std::string_view text);
  /// Whether a notice of this text stands or waits.
  bool has(std::string_view text) const;
  /// The text of the notice that stands.
  std::optional<std::string> text() const;
  /// Its detail as told, before any shortening.
  std::optional<std::string> detail() const;
  /// Where its plate is on the screen.
  std::optional<Rect> area() const;

 private:
  struct Told {
    std::string text;
    std::string detail;
    bool operator==(const Told&) const = default;
  };

  /// The lines at one of the widths, and the plate that holds them.
  struct Layout {
    float width = 0;
    std::string detail;  ///< Shortened to the width.
    Size plate;
  };

  void stand(const Told& told);
  /// Fades the notice that stands, and lets the next one stand.
  void leave();
  /// Writes the lines at the layout's width and sizes the plate's nine parts to hold them.
  void lay(const Layout& layout);
  /// The scene, or the one that a change runs to, and what stands over it, the notice itself
  /// left out.
  std::vector<const Group*> layers() const;
  /// Moves the plate to where it hides least, in the widest lines that hide nothing there (or no
  /// button or caption, or the widest of all), if its place has become worse. It glides there
  /// only while it shows in full and the way hides nothing; else it is there at once.
  void follow();

  Stage& stage_;
  Font& font_;
  Handle<Group> window_;
  std::array<Handle<Image>, 9> parts_;
  Handle<Text> text_;
  Handle<Text> detail_;
  Timer timer_;
  std::optional<Told> standing_;
  std::deque<Told> waiting_;
  std::array<Layout, lineWidths.size()> layouts_;
  std::size_t layout_ = 0;
  Vec2 place_;
  /// What the place was last chosen by.
  std::optional<NoticeSights> seen_;
};

/// Keeps both ends of `line`, in whole characters, with an ellipsis between them, so that it is
/// no wider than `width`.
std::string shortened(Font& font, std::string_view line, float size, Weight weight, float width);

}  // namespace pellmire
