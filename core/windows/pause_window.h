#pragma once

#include "core/level.h"

namespace pellmire {

/// The start button, which after its first release is the pause button in the corner. Its face is
/// part of the play state: it shows "pause" exactly while the player wants play to run.
struct PauseButton : Sprite {
  using Sprite::Sprite;

  bool FirstPress = false;  ///< That release has happened.
};

/// Both are built in `UI`.
void newBtnPause(Level& level);
/// The cross that opens and closes the pause window.
void newBtnKrest(Level& level);

/// Builds the pause window's parts in `group`, hidden; in a defence level the cup too.
void newPauseWindow(Level& level, Group& group);

void resumePlay(Level& level);

/// Leaves for the same level or course, built afresh.
void replayLevel(Level& level);

/// The back key opens and closes the pause window; returns whether the event was taken.
bool onKeyEvent(Level& level, const KeyEvent& event);
/// A suspend during play opens the pause window.
void onSystemEvent(Level& level, SystemEvent event);

}  // namespace pellmire
