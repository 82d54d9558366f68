// Feeds the level reader from libFuzzer. What it accepts must be written as a line that it accepts
// again, and must build and take a physics step.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir build-fuzz/corpus && cp levels/*/*.level build-fuzz/corpus
//     build-fuzz/pellmire-fuzz -max_total_time=600 -max_len=4000 build-fuzz/corpus

#include <cstdint>
#include <cstdlib>

#include "levels/play_scene.h"
#include "levels/scanner.h"
#include "tools/driver/driver.h"

namespace pellmire {
namespace {

void tryLevel(App& app, std::string_view text, Mode mode) {
  LevelDefinition definition;
  try {
    definition = parseLevel(text, mode);
  } catch (const Malformed&) {
    return;
  }
  for (const Placement& placement : definition.layout) {
    std::string line = writePlacement(placement, mode);
    line.pop_back();
    if (readPlacement(line, mode).kind != placement.kind) std::abort();
  }
  LevelScene scene(app, Record(Builder::level, mode));
  buildWorld(scene.level, scene.view, definition, mode,
             {layers::other, layers::objects, layers::effects, layers::arrows});
  scene.physics()->step();
}

}  // namespace
}  // namespace pellmire

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static pellmire::Driver game;
  for (const auto mode : {pellmire::Mode::defense, pellmire::Mode::runner}) {
    pellmire::tryLevel(game.app(), {reinterpret_cast<const char*>(data), size}, mode);
  }
  return 0;
}
