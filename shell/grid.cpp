/*
 * Drawing helpers shared by the two grids, and the hand-over to the loading scene, which finds its
 * target in `ROOM_LOAD`; that is why it is set before the change of scene.
 */
#include "shell/grid.h"

#include <string>

#include "screens/widgets.h"

namespace pellmire {

Image& addCell(Group& grid, int number, Vec2 at) {
  return withId("cell" + std::to_string(number),
                grid.add<Image>(pictures::btnLevel, Size{120, 120}, at));
}

void addNumber(App& app, Group& group, int number, Vec2 at, float size) {
  const std::string digits = std::to_string(number);
  // The shadow goes in first to lie beneath; for size 40 it is 42.
  group.add<Text>(app.font, digits, TextStyle{.size = size + 2, .color = black}, at);
  group.add<Text>(app.font, digits, TextStyle{.size = size, .color = {255, 255, 0}, .outline = ink},
                  at - Vec2{1, 1});
}

void startPlace(App& app, const Place& place) {
  app.LEVEL = place.number;
  app.ROOM_LOAD = sceneName(place);
  app.gotoScene("loading", Effect::slideUp);
}

}  // namespace pellmire
