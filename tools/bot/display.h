#pragma once

#include <string>
#include <vector>

#include "tools/driver/driver.h"

namespace pellmire {

/// Whether the tick just passed drew the object: it is visible, in no hidden or transparent group,
/// not transparent, and reaches into the screen.
bool drawn(const Node& object, const Rect& screen);

/// The game as the bot may reach it: the objects that the driver reports, the screen, the fingers
/// and the clock. It notes every touch, so that two plays can be told apart.
class Display {
 public:
  enum class Shows {
    all,       ///< Every object that the driver reports.
    drawnOnly  ///< Only those that the tick just passed drew.
  };

  explicit Display(Driver& driver, Shows shows = Shows::drawnOnly)
      : driver_(driver), shows_(shows) {}

  /// The current scene's objects in drawing order; valid until the next tick.
  std::vector<Node*> objects() const;
  /// What the screen shows, in content coordinates.
  Rect view() const { return driver_.app().stage.view(); }

  void wait();
  void down(int finger, Vec2 at);
  void move(int finger, Vec2 to);
  void up(int finger, Vec2 at);
  void tap(Vec2 at);

  /// Every touch so far, with its tick: "412 tap 300.5 200".
  const std::vector<std::string>& touches() const { return touches_; }

 private:
  void note(std::string_view what, Vec2 at);

  Driver& driver_;
  Shows shows_;
  int tick_ = 0;
  std::vector<std::string> touches_;
};

}  // namespace pellmire
