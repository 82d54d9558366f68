#pragma once

#include <initializer_list>

#include "core/level.h"
#include "levels/level_file.h"

namespace pellmire {

/// Builds the backdrop and runs the layout. `upperLayers` are the groups that lie above the
/// terrain, the lowest first.
void buildWorld(Level& level, Group& view, const LevelDefinition& definition, Mode mode,
                std::initializer_list<Layer> upperLayers);

/// What the scenes of both modes do alike.
class PlayScene : public LevelScene {
 protected:
  PlayScene(App& app, const Place& place, LevelDefinition levelDefinition);

  void enter() override;
  void exit() override;
  bool onKey(const KeyEvent& event) override;
  void onSystem(SystemEvent event) override;

  /// Builds the empty `UI`, and `windowMenu` with the hidden pause window.
  void buildScreenLayers();

  const LevelDefinition definition;
};

}  // namespace pellmire
