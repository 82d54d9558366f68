/*
 * Empties SDL's event queue and turns what it finds into touches, wheel turns, keys and changes of
 * focus for the stage. Positions are converted from window pixels to the stage's own units on the
 * way. A signal that has been caught is passed on as a quit, just as closing the window is.
 */
#include "engine/desktop/event_pump.h"

#include <algorithm>
#include <array>

#include "engine/desktop/renderer.h"
#include "engine/desktop/sdl.h"

namespace engine {
namespace {

// The mouse has this id to itself; real fingers are numbered from 1.
constexpr int mouseFinger = 0;

struct Binding {
  SDL_Keycode label;
  SDL_Scancode place;
  Key key;
};

constexpr std::array bindings{
    Binding{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::back},
    Binding{SDLK_SPACE, SDL_SCANCODE_SPACE, Key::space},
    Binding{SDLK_UP, SDL_SCANCODE_UP, Key::up},
    Binding{SDLK_z, SDL_SCANCODE_Z, Key::z},
    Binding{SDLK_x, SDL_SCANCODE_X, Key::x},
    Binding{SDLK_c, SDL_SCANCODE_C, Key::c},
};

// Lives for one pump and holds only references. Each handler reduces an SDL event to one call on
// the stage, and positions go through toContent().
class Translator {
 public:
  Translator(const Window& window, Stage& stage) : window_(window), stage_(stage) {}

  void pass(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN: return button(event.button, Phase::began);
      case SDL_MOUSEBUTTONUP: return button(event.button, Phase::ended);
      // Motion is passed on whether or not a button is held, so the stage also sees moves without
      // a press.
      case SDL_MOUSEMOTION: return mouse(Phase::moved, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: return wheel(event.wheel);
      case SDL_FINGERDOWN: return finger(event.tfinger, Phase::began);
      case SDL_FINGERMOTION: return finger(event.tfinger, Phase::moved);
      case SDL_FINGERUP: return finger(event.tfinger, Phase::ended);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return key(event.key);
      case SDL_WINDOWEVENT: return focus(event.window);
      case SDL_QUIT: return stage_.quit();
      default: return;
    }
  }

 private:
  void button(const SDL_MouseButtonEvent& event, Phase phase) {
    if (event.button == SDL_BUTTON_LEFT) mouse(phase, event.x, event.y);
  }

  void mouse(Phase phase, int x, int y) { touch({mouseFinger, phase, pointerAt(x, y)}); }

  void wheel(const SDL_MouseWheelEvent& event) {
    // The precise amount keeps the fractions of a step that smooth scrolling sends.
    stage_.wheel({pointerAt(event.mouseX, event.mouseY), event.preciseY});
  }

  void finger(const SDL_TouchFingerEvent& event, Phase phase) {
    // A touch pad moves the pointer instead.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is pixel
    // 400.
    const Size size = window_.size().exact();
    // Takes the low 16 bits of SDL's id, so finger 0 becomes 1 and 65535 becomes 65536.
    const int id = mouseFinger + 1 + static_cast<std::uint16_t>(event.fingerId);
    touch({id, phase, toContent({event.x * size.width, event.y * size.height})});
  }

  void touch(const Finger& finger) {
    // Not every desktop gives the focus back to a window that is pressed.
    if (finger.phase == Phase::began) stage_.resume();
    stage_.touch(finger);
  }

  /// A key counts by its label or else by its place, so that a Cyrillic layout works too.
  void key(const SDL_KeyboardEvent& event) {
    const auto* binding = std::ranges::find(bindings, event.keysym.sym, &Binding::label);
    // The place is tried only when no label fits. On a German layout the key labelled Z matches by
    // label, and the one labelled Y, which has no binding, matches by its place as z too.
    if (binding == bindings.end()) {
      binding = std::ranges::find(bindings, event.keysym.scancode, &Binding::place);
    }
    // Repeats are dropped, so a key held down gives one press and one release.
    if (binding == bindings.end() || event.repeat != 0) return;
    stage_.key({binding->key, event.state == SDL_PRESSED});
  }

  void focus(const SDL_WindowEvent& event) {
    switch (event.event) {
      // One action on the window may send both events of a pair, so suspend() or resume() can be
      // called twice in a row.
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: return stage_.suspend();
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED: return stage_.resume();
      default: return;
    }
  }

  Vec2 pointerAt(int x, int y) const {
    return toContent({static_cast<float>(x), static_cast<float>(y)});
  }

  /// A drag that leaves the screen goes on along its edge.
  Vec2 toContent(Vec2 inWindow) const {
    // The fitting takes the view to the window, so its inverse leads back.
    return stage_.view().nearest(fitting(stage_.view(), window_.size()).inverse()(inWindow));
  }

  const Window& window_;
  Stage& stage_;
};

}  // namespace

bool pumpEvents(const Window& window, const EndSignals& signals, Stage& stage) {
  Translator translator(window, stage);
  bool any = false;
  // Any event counts, even one that the translator ignores, so a suspended stage is drawn again
  // after, say, its window was uncovered.
  for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true) translator.pass(event);
  // The caught number stays set, so this repeats on each call until the stage has ended.
  if (signals.caught() && !stage.ended()) {
    stage.quit();
    any = true;
  }
  return any;
}

}  // namespace engine
