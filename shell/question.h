#pragma once

#include "common/app.h"
#include "common/button.h"
#include "engine/text.h"

namespace pellmire {

/// Opens this edition's store page and remembers that the player has been there.
void rateGame(App& app);

/// The menu's dialog: it asks for a rating until the player has been to the store page, and from
/// then on whether to quit. It starts hidden.
class Question : public Group {
 public:
  /// `OKNO` is set while it is open. `quit` is the player's wish to leave.
  Question(App& app, HeldButton& held, bool& OKNO, std::function<void()> quit);

  void open();

 private:
  Node& addAnswer(bool yes, HeldButton& held);
  void answer(bool yes);

  App& app;
  bool& OKNO;
  std::function<void()> quit;
  bool asksToQuit = false;
  Handle<Text> TextExit;
  Handle<> btnYes;
  Handle<> btnNo;
};

}  // namespace pellmire
