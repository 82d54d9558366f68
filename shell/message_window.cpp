/*
 * Builds the window once, and `show` then only changes its text and visibility. The cross hides it
 * at once but clears `OKNO` a little later on the given schedule, which must therefore outlive the
 * window.
 */
#include "shell/message_window.h"

#include "screens/widgets.h"

namespace pellmire {

MessageWindow::MessageWindow(App& app, Schedule& schedule, bool& OKNO) : app(app), OKNO(OKNO) {
  visible = false;
  // Flattens the 500 by 500 picture to a height of 200.
  withId("window", add<Image>(pictures::window, Size{500, 500}, CENTRE)).yScale = 0.4f;
  const TextStyle style{.size = 33, .color = textBlue, .wrapWidth = 380};
  TextHelp = withId("TextHelp", add<Text>(app.font, "", style, CENTRE));

  Sprite& cross = add<Sprite>(ButtonsSet, CENTRE + Vec2{230, -80}, face::no);
  withId("BtnKrestWindow", cross).setScale(0.7f);
  makeButton(app.sounds, cross,
             {
                 .look = scales(0.7f, 1),
                 .reach = 90,
                 .action =
                     [this, &schedule] {
                       visible = false;
                       // `this->` is needed because the constructor's parameter of the same name
                       // hides the member.
                       schedule.after(100, [this] { this->OKNO = false; });
                     },
             });
}

void MessageWindow::show(Txt message) {
  OKNO = true;
  TextHelp->setText(app.translate(message));
  visible = true;
}

void MessageWindow::refuse() {
  app.sounds.play(Sound::sndGudok);
  show(Txt::txtNotAvailable);
}

}  // namespace pellmire
