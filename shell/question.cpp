/*
 * One box serves two questions: whether to quit, for a player who has voted, and otherwise whether
 * to vote. `open` stores the choice in `asksToQuit`, and `answer` acts on it.
 */
#include "shell/question.h"

#include "screens/widgets.h"

namespace pellmire {

void rateGame(App& app) {
  app.device.openAddress(app.deployment.storePage);
  // Marked once the page has been asked for, whatever the player does there, so the next `open`
  // asks about quitting.
  app.saved.markVoted();
}

Question::Question(App& app, HeldButton& held, bool& OKNO, std::function<void()> quit)
    : app(app), OKNO(OKNO), quit(std::move(quit)) {
  visible = false;
  withId("window", add<Image>(pictures::window, Size{650, 400}, CENTRE));
  // The one text in the regular face; every other is bold.
  const TextStyle style{.size = 40, .color = textBlue, .wrapWidth = 530, .weight = Weight::regular};
  TextExit = withId("TextExit", add<Text>(app.font, "", style, CENTRE - Vec2{0, 100}));
  // Anchored at its top, so a longer text grows downwards.
  TextExit->anchor = anchors::topCentre;
  btnYes = withId("btnYes", addAnswer(true, held));
  btnNo = withId("btnNo", addAnswer(false, held));
}

Node& Question::addAnswer(bool yes, HeldButton& held) {
  Sprite& button =
      add<Sprite>(ButtonsSet, CENTRE + Vec2{yes ? -150.f : 150.f, 100}, yes ? face::yes : face::no);
  button.setScale(1.5f);
  makeButton(app.sounds, button,
             {.look = scales(1.5f, 1.8f), .lock = &held, .action = [this, yes] { answer(yes); }});
  return button;
}

void Question::open() {
  if (OKNO) return;
  OKNO = visible = true;
  asksToQuit = app.saved.hasVoted();
  TextExit->setText(app.translate(asksToQuit ? Txt::txtQuit : Txt::txtVote));
  btnYes->name = asksToQuit ? "YesExit" : "YesVote";
  btnNo->name = asksToQuit ? "NoExit" : "NoVote";
}

// Refusing to quit just closes the box, whereas refusing to vote quits. Agreeing to vote opens the
// store page and leaves the menu up.
void Question::answer(bool yes) {
  OKNO = visible = false;
  if (asksToQuit) {
    if (yes) quit();
  } else {
    yes ? rateGame(app) : quit();
  }
}

}  // namespace pellmire
