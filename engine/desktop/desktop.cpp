/*
 * Plays a stage in real time. Each round of the loop sleeps until the next tick, passes on events,
 * pauses or resumes the sound, runs the ticks that are due and draws at most once.
 */
#include "engine/desktop/desktop.h"

#include <malloc.h>

#include <thread>
#include <utility>

#include "engine/desktop/event_pump.h"
#include "engine/desktop/message_box.h"
#include "engine/desktop/pacer.h"

namespace engine {

// Members are built in the order of their declaration, and the window, the font and the canvas
// must exist before what is built from them.
Desktop::Desktop(const WindowOptions& window, const std::filesystem::path& assets,
                 std::string fontFamily)
    : window_(window, device_),
      font_(std::move(fontFamily)),
      speaker_(assets),
      renderer_(window_.canvas(), assets, font_) {
#ifdef M_MMAP_THRESHOLD
  // Otherwise the allocator keeps the memory of pictures that have been let go.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void Desktop::run(Stage& stage) {
  window_.show();
  draw(stage);
  Pacer pacer(Pacer::Clock::now());
  while (!stage.ended()) {
    std::this_thread::sleep_until(pacer.nextTick());
    const bool stirred = pumpEvents(window_, signals_, stage);
    // Follows the events, since they may just have suspended or resumed the stage.
    speaker_.setPaused(stage.suspended());
    // After a delay several ticks may be due; they run together before a single drawing.
    for (int due = pacer.takeDueTicks(Pacer::Clock::now()); due > 0; --due) stage.tick();
    if (stirred || !stage.suspended()) draw(stage);
  }
}

void Desktop::tellAtTheEnd(const std::string& title, const std::string& message) {
  // endAtOnce() also puts the earlier signal actions back, so a signal can end the program while
  // the box waits.
  if (!signals_.endAtOnce()) showMessageBox(title, message);
}

void Desktop::draw(const Stage& stage) {
  stage.draw(frame_);
  renderer_.draw(frame_);
  window_.canvas().present();
}

}  // namespace engine
