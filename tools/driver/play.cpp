/*
 * Brings a level from its entry to running by tapping its buttons, checking before each tick what
 * is on screen.
 */
#include "tools/driver/play.h"

#include "core/windows/tutorial.h"

namespace pellmire {

void startLevel(Driver& driver) {
  const Level& level = driver.level();
  driver.until([&] {
    // An open window is closed before start is considered.
    if (driver.has("btnKrestWindow")) {
      driver.tapOn("btnKrestWindow");
    } else if (level.UI->visible && (!level.scene.NO_MOVE_SCREEN || tutorialAwaitsStart(level))) {
      driver.tapOn("btnPause");
    }
    return level.running();
  });
}

}  // namespace pellmire
