#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "engine/text.h"
#include "tests/prepared_save.h"

namespace pellmire {

/// A game that has been launched and taken to a screen, with nothing in its output yet but music.
class GameAt : public Driver {
 public:
  explicit GameAt(const std::string& screen, const DriverOptions& options = {}) : Driver(options) {
    open(screen);
    output() = {.music = output().music};
  }
  GameAt(const std::string& screen, const PreparedSave& save) : GameAt(screen, save.options()) {}

  Vec2 centreOf(std::string_view word) const { return centreOnScreen(find(word)); }
  const std::string& textOf(std::string_view word) const { return find<Text>(word).text(); }
  bool shows(std::string_view word) const { return countShown(word) > 0; }
  int countShown(std::string_view word) const {
    return static_cast<int>(std::ranges::count_if(findAll(word), &Node::shown));
  }
  std::vector<int> framesOf(std::string_view word) const {
    std::vector<int> frames;
    for (Node* sprite : findAll(word)) frames.push_back(sprite->as<Sprite>().frame());
    return frames;
  }

  /// Whether the scene is still there after more time than any choice takes to leave it.
  bool stays() {
    const std::string before = scene();
    wait(60);
    return scene() == before && !app().stage.ended();
  }

  void drag(Vec2 from, Vec2 travel, int ticks = 10) {
    down(1, from);
    wait(ticks);
    move(1, from + travel);
    up(1, from + travel);
  }
};

}  // namespace pellmire
