/*
 * Writes the level as it stands in the editor to `objects.txt`. `layoutText` walks the layers and
 * turns placeable nodes into lines, and `replaceFile` puts the text in place by way of a draft, so
 * a failed write to the draft leaves the former file as it was. A failure goes to the log and is
 * not reported to the caller.
 */
#include "editor/export.h"

#include <fstream>

#include "core/objects/course_objects.h"
#include "core/objects/furniture.h"
#include "levels/layout.h"

namespace pellmire {
namespace {

Placement placementOf(Node& object) {
  Placement placement{.kind = nameOf(object),
                      .x = object.x,
                      .y = object.y,
                      .xScale = object.xScale,
                      .yScale = object.yScale,
                      .rotation = object.rotation,
                      .alpha = object.alpha};
  // The name decides the cast, so a node with this name must be a `ZoomSensor`, just as one named
  // `platform` must be a `PlatformRow`.
  if (object.name == Name::SensorScale) placement.SCALE = object.as<ZoomSensor>().SCALE;
  if (object.name == Name::platform) {
    placement.blocks = object.as<PlatformRow>().blocks;
    placement.plast = object.as<PlatformRow>().plast;
  }
  return placement;
}

/// Layer by layer, each in its drawing order; the signs come last.
std::string layoutText(const Level& level) {
  const Mode mode = *level.scene.typeGame;
  std::string lines;
  std::string signs;
  for (const Handle<Group>& layer : {level.ArrowGroup, level.EffectsGroup, level.levelBox,
                                     level.defence() ? level.OtherGroup : level.ObjectsGroup}) {
    layer->forEach([&](Node& object) {
      if (!isPlaceable(nameOf(object), mode)) return;
      (object.name == Name::ucaz ? signs : lines) += writePlacement(placementOf(object), mode);
    });
  }
  // A sign, a platform and a sign in one layer come out as platform, sign, sign.
  return lines + signs;
}

/// Writes beside the file and renames; returns whether it was replaced.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  if (!stream) return false;
  stream << text;
  // Closing flushes what is still buffered, so a full disk may show up just here. The stream is
  // therefore tested after it and before the rename replaces the old file.
  stream.close();
  std::error_code error;
  if (stream) std::filesystem::rename(draft, file, error);
  if (stream && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace

void exportLayout(const Level& level) {
  const std::filesystem::path file = level.app.paths.documents / "objects.txt";
  if (!replaceFile(file, layoutText(level))) {
    level.app.device.log(file.string() + ": the file cannot be written");
  }
}

}  // namespace pellmire
