/*
 * Draws a list into a bitmap in memory by setting the canvas's size, which the renderer's next
 * frame takes up; saving draws the list afresh and writes that bitmap.
 */
#include "engine/desktop/snapshot.h"

#include <utility>

namespace engine {

Snapshot::Snapshot(std::filesystem::path assets, SystemFont& font)
    : renderer_(canvas_, std::move(assets), font) {}

const Bitmap& Snapshot::draw(const DrawList& list, int pixelWidth, int pixelHeight) {
  canvas_.resize({pixelWidth, pixelHeight});
  renderer_.draw(list);
  return canvas_.bitmap();
}

void Snapshot::savePng(const DrawList& list, int pixelWidth, int pixelHeight,
                       const std::filesystem::path& file) {
  draw(list, pixelWidth, pixelHeight);
  canvas_.bitmap().savePng(file);
}

}  // namespace engine
