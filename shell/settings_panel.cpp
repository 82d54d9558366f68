/*
 * A table of three switches drives the panel: each entry ties a button to a settings row, to the
 * value that means off and to the two frames that show its state. A tap changes the row first and
 * then redraws the button from it. Opening widens the plate and, when that is done, grows the
 * buttons; closing puts everything back at once.
 */
#include "shell/settings_panel.h"

#include <array>

#include "screens/widgets.h"
#include "shell/pictures.h"

namespace pellmire {
namespace {

/// Turning it on sets its row to 1; for the language, that is Russian.
struct Switch {
  const char* id;
  float offset;
  Setting row;
  // Any other value counts as on: for the language, 2 is off and 1 is on.
  int offValue;
  Strip strip;
  int onFrame;
  int offFrame;

  bool isOn(const Settings& mirrors) const { return mirrors[row] != offValue; }
  int frame(const Settings& mirrors) const { return isOn(mirrors) ? onFrame : offFrame; }
};

constexpr auto switchForms = std::to_array<Switch>({
    {"btnSound", 230, Setting::SOUND, 0, ButtonsSet, face::soundOn, face::soundOff},
    {"btnMusic", 360, Setting::MUSIC, 0, ButtonsSet, face::musicOn, face::musicOff},
    {"btnFlag", 490, Setting::LANGUAGE, 2, pictures::languageFlags, 1, 2},
});

void flip(App& app, const Switch& form, Sprite& button) {
  const bool turnOn = !form.isOn(app.settings);
  app.settings.set(form.row, turnOn ? 1 : form.offValue);
  // Reads the row that was just set, so it must come after it: language 2 becomes 1 and shows
  // frame 1, and the next tap gives 2 and frame 2.
  button.setFrame(form.frame(app.settings));
  if (form.row == Setting::MUSIC) turnOn ? app.sounds.playMusic() : app.sounds.stopAll();
}

}  // namespace

SettingsPanel::SettingsPanel(App& app, Schedule& schedule, HeldButton& held, const bool& OKNO,
                             const std::function<void(Group&)>& addButton)
    : app(app), schedule(schedule), Pole(withId("Pole", add<Image>(pictures::pole, Size{}))) {
  addButton(*this);
  switches = addGroup();
  // The tap actions keep a reference to `form`, so the loop has to walk the static table by
  // reference; a copy would be gone by the time of a tap.
  for (const Switch& form : switchForms) {
    Sprite& button = switches->add<Sprite>(form.strip, slot(form.offset), form.frame(app.settings));
    button.id = form.id;
    makeButton(app.sounds, button,
               {
                   .lock = &held,
                   .action =
                       [&] {
                         if (!OKNO) flip(app, form, button);
                       },
               });
  }
  // Also gives the plate its first place and size, as it was added with an empty one.
  close();
}

void SettingsPanel::toggle() { switches->visible ? close() : open(); }

void SettingsPanel::open() {
  const auto growSwitches = [this] {
    switches->visible = true;
    switches->forEach([this](Node& button) { schedule.tween(button, {.time = 500, .scale = 1}); });
  };
  Pole->visible = true;
  schedule.tween(
      *Pole,
      {.time = 300, .x = slot(360).x, .width = 420, .height = 150, .onComplete = growSwitches});
}

void SettingsPanel::close() {
  switches->visible = Pole->visible = false;
  switches->forEach([this](Node& button) {
    schedule.cancelTweens(button);
    button.setScale(0.01f);
  });
  // A plate that is still widening would otherwise go on and, at its end, show the switches of a
  // closed panel.
  schedule.cancelTweens(*Pole);
  Pole->moveTo(slot(100));
  Pole->size = {80, 80};
}

}  // namespace pellmire
