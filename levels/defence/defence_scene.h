#pragma once

#include "levels/play_scene.h"

namespace pellmire {

/// The scene of every defence level.
class DefenceScene : public PlayScene {
 public:
  DefenceScene(App& app, const Place& place, LevelDefinition levelDefinition);

 protected:
  void create() override;
  void enter() override;
  void onFrame() override;
  void onWheel(const WheelEvent& event) override;

 private:
  void buildHud();
};

}  // namespace pellmire
