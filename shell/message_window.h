#pragma once

#include "common/app.h"
#include "engine/scene.h"
#include "engine/text.h"

namespace pellmire {

/// The window in which a grid tells why a choice is refused. It starts hidden.
class MessageWindow : public Group {
 public:
  /// `OKNO` is set from `show` until a moment after the window is closed, so that the closing
  /// touch is not also a tap on a cell beneath.
  MessageWindow(App& app, Schedule& schedule, bool& OKNO);

  void show(Txt message);
  /// Turns down a level or a course that this edition does not have.
  void refuse();

 private:
  App& app;
  bool& OKNO;
  Handle<Text> TextHelp;
};

}  // namespace pellmire
