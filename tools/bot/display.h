#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/names.h"
#include "tools/driver/driver.h"

namespace pellmire {

/// What the screen drew of one object in the tick just passed: a copy, as a person sees it.
struct Shown {
  std::string id;  ///< The name under which the game holds it, if any.
  Name name{};
  std::optional<Picture> picture;  ///< Of an image; of a sprite, that of its frame.
  int frame = 0;                   ///< Of a sprite, from 1.
  std::string text;
  float alpha = 1;          ///< As it was drawn, its groups' included; 0 if it was not.
  Rect rect;                ///< Where it was drawn, in whole pixels of the window.
  bool mirrored = false;    ///< Drawn flipped left to right.
  bool upsideDown = false;  ///< Drawn flipped top to bottom.

  /// Whether any of it was drawn on the screen of that size, in pixels.
  bool seenOn(const Rect& screen) const { return alpha > 0 && rect.overlaps(screen); }
};

/// The game as the bot may reach it: what the screen drew, the fingers and the clock. Positions
/// are whole pixels of the window, from its top left corner. It notes every touch, so that two
/// plays can be told apart.
class Display {
 public:
  enum class Shows {
    all,       ///< Every object of the scene, drawn or not.
    drawnOnly  ///< Only those that the tick just passed drew.
  };

  explicit Display(Driver& driver, Shows shows = Shows::drawnOnly)
      : driver_(driver), shows_(shows) {}

  /// What the tick just passed drew, bottom to top.
  std::vector<Shown> objects() const;
  /// The window, in pixels.
  Rect screen() const;
  /// Pixels of the window to a unit of the game's content, which a level shows at its opening.
  float pixelsPerUnit() const;

  void wait();
  void down(int finger, Vec2 at);
  void move(int finger, Vec2 to);
  void up(int finger, Vec2 at);
  void tap(Vec2 at);

  /// Every touch so far, with its tick: "412 tap 300.5 200".
  const std::vector<std::string>& touches() const { return touches_; }

 private:
  void note(std::string_view what, Vec2 at);
  Vec2 toContent(Vec2 pixel) const;

  Driver& driver_;
  Shows shows_;
  int tick_ = 0;
  std::vector<std::string> touches_;
};

}  // namespace pellmire
