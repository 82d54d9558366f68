#pragma once

#include "common/app.h"
#include "common/button.h"

namespace pellmire {

/// The plate that slides out of the menu's settings button, with the switches for sound, music
/// and language. They change the mirrors at once; saving is the menu's task. It starts closed.
class SettingsPanel : public Group {
 public:
  /// The switches do not act while `OKNO` is set. `addButton` builds the settings button, which
  /// lies between the plate and the switches.
  SettingsPanel(App& app, Schedule& schedule, HeldButton& held, const bool& OKNO,
                const std::function<void(Group&)>& addButton);

  void toggle();

 private:
  /// A place in the panel's row, that far from the screen's left edge.
  Vec2 slot(float offset) const { return {app.screen.LEFT + offset, app.screen.TOP + 100}; }
  void open();
  void close();

  App& app;
  Schedule& schedule;
  Handle<> Pole;
  Handle<Group> switches;
};

}  // namespace pellmire
