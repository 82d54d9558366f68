#pragma once

#include "engine/shapes.h"

namespace engine {

/// Shows one frame of a strip; while it plays, it loops through them all without skipping any.
class Sprite : public Image {
 public:
  explicit Sprite(const Strip& strip, Vec2 at = {}, int firstFrame = 1);

  int frame() const { return frame_; }
  /// Shows that frame for its full time.
  void setFrame(int frame);
  bool onLastFrame() const { return frame_ == strip_.frames; }

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  void setPlaying(bool playing) { playing_ = playing; }
  bool playing() const { return playing_; }

 protected:
  void advance() override;

 private:
  Strip strip_;
  int frame_;
  int ticksShown_ = 0;
  bool playing_ = false;
};

}  // namespace engine
