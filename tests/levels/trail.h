#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/objects/monster.h"
#include "tests/levels/routes.h"

namespace pellmire {

/// Where one monster has walked.
class Trail {
 public:
  explicit Trail(float levelHeight) : groundTop_(levelHeight - 190) {}

  /// To be called every tick.
  void follow(const Monster& monster);

  /// How it has left the way; nothing if it has kept to it.
  std::optional<std::string> strayFrom(const Way& way) const;

  /// The stretches walked and the last position, for a failure's message.
  std::string describe() const;

 private:
  struct Step {
    Vec2 feet;
    bool upsideDown;
  };

  bool isOn(const Step& step, const Checkpoint& checkpoint) const;

  float groundTop_;
  std::vector<Step> steps_;
  Vec2 last_;
};

}  // namespace pellmire
