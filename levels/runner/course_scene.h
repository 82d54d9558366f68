#pragma once

#include "levels/play_scene.h"

namespace pellmire {

/// The scene of every runner course.
class CourseScene : public PlayScene {
 public:
  CourseScene(App& app, const Place& place, LevelDefinition levelDefinition);

 protected:
  void create() override;
  void onFrame() override;
  bool onKey(const KeyEvent& event) override;

 private:
  void drawHint(const CourseHint& hint);
  void countCollectables();
};

}  // namespace pellmire
