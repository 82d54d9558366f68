#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace pellmire {

/// A small window at the top of the screen, above every scene, that tells the player of a
/// trouble that the game goes on despite. It takes no touches and goes by itself.
class Notice {
 public:
  static constexpr int standMilliseconds = 8000;

  Notice(Stage& stage, Font& font);

  /// `detail` goes on a line of its own in smaller print, shortened in the middle if need be.
  void show(std::string_view text, std::string_view detail);
  /// The text while the window stands.
  std::optional<std::string> text() const;

 private:
  Stage& stage_;
  Handle<Group> window_;
  Handle<Text> text_;
  Handle<Text> detail_;
  Timer timer_;
};

}  // namespace pellmire
