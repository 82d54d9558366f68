#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/picture.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace pellmire {

/// A slim plate above every scene that tells the player of a trouble that the game goes on
/// despite. It takes no touches and goes by itself; notices that come while one stands wait their
/// turn.
class Notice {
 public:
  static constexpr int standMilliseconds = 8000;
  static constexpr Picture plate{"notice.png"};
  static constexpr Size plateSize{880, 60};
  /// The widest that a line of the text or the detail may be.
  static constexpr float lineWidth = 840;
  static constexpr float textSize = 14;
  static constexpr float detailSize = 11.5f;

  Notice(Stage& stage, Font& font);

  /// `detail` goes on a line of its own in smaller print, shortened in the middle if need be. While
  /// a notice stands, this one waits until it has gone, unless the same is standing or waiting.
  void show(std::string_view text, std::string_view detail);
  /// The text of the notice that stands.
  std::optional<std::string> text() const;

 private:
  struct Told {
    std::string text;
    std::string detail;
    bool operator==(const Told&) const = default;
  };

  void stand(const Told& told);
  /// Moves the plate to where it hides none of the scene's buttons.
  void follow();

  Stage& stage_;
  Font& font_;
  Handle<Group> window_;
  Handle<Text> text_;
  Handle<Text> detail_;
  Timer timer_;
  std::optional<Told> standing_;
  std::deque<Told> waiting_;
  float placeY_ = 0;
};

/// Keeps both ends of `line`, in whole characters, with an ellipsis between them, so that it is
/// no wider than `width`.
std::string shortened(Font& font, std::string_view line, float size, Weight weight, float width);

}  // namespace pellmire
