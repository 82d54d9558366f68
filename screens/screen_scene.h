#pragma once

#include "common/app.h"
#include "engine/scene.h"

namespace pellmire {

/// A screen that is not left by the back key: it takes the key and ignores it.
class ScreenScene : public Scene {
 public:
  explicit ScreenScene(App& app) : app(app) {}

 protected:
  bool onKey(const KeyEvent& event) override { return event.key == Key::back; }

  App& app;
};

}  // namespace pellmire
