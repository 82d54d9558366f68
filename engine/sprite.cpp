/*
 * Turns playing ticks into frame changes, showing the matching part of the strip through Image.
 */
#include "engine/sprite.h"

namespace engine {

Sprite::Sprite(const Strip& strip, Vec2 at, int firstFrame)
    : Image(strip[firstFrame], strip.frameSize, at), strip_(strip), frame_(firstFrame) {}

void Sprite::setFrame(int frame) {
  assert(frame >= 1 && frame <= strip_.frames);
  frame_ = frame;
  ticksShown_ = 0;
  show(strip_[frame]);
}

void Sprite::advance() {
  // Frames count from 1: of 4 frames, 3 leads to 4, and 4 % 4 + 1 returns to 1.
  if (playing_ && ++ticksShown_ >= strip_.ticksPerFrame) setFrame(frame_ % strip_.frames + 1);
}

}  // namespace engine
