/*
 * Draws small trees of objects into a fixed view and compares the resulting commands, by number,
 * order and text, with what should be visible. Objects are held through handles, and advance()
 * moves a group on by one tick. The square font makes text widths easy to work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/group.h"
#include "engine/schedule.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace engine {
namespace {

/// Every character is one em wide.
class SquareFont : public Font {
 public:
  float width(std::string_view line, float size, Weight /*weight*/) override {
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are left out, so "раз" is six bytes
    // but three characters.
    const auto startsCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };
    return size * static_cast<float>(std::ranges::count_if(line, startsCharacter));
  }
};

std::vector<DrawCommand> commandsOf(const Node& object) {
  DrawList list{.view = {-500, -500, 1000, 1000}};
  object.draw(list, {});
  return list.commands;
}

TEST(Group, APassMayRemoveAddAndReorderAndStillVisitsEachSurvivorOnce) {
  Group group;
  std::vector<Handle<>> objects;
  for (const char* id : {"a", "b", "c", "d"}) objects.emplace_back(group.addGroup(id));

  std::string visited;
  group.forEach([&](Node& object) {
    visited += object.id;
    // a goes to the front and is not met twice; b removes itself and c, and the e it adds waits
    // for the next pass.
    object.toFront();
    if (object.id != "b") return;
    object.removeSelf();
    objects[2].remove();
    group.addGroup("e");
  });
  EXPECT_EQ(visited, "abd");
  EXPECT_FALSE(objects[1]);

  group.advance();
  std::string left;
  group.forEach([&](Node& object) { left += object.id; });
  EXPECT_EQ(left, "aed");
}

TEST(Group, ListsOnlyWhatIsOnScreen) {
  Group level;
  for (const float x : {0.0f, 2000.0f, 2540.0f, 2560.0f}) {
    level.add<Rectangle>(Size{100, 100}, white, Vec2{x, 0});
  }
  // The squares now stand at -2000, 0, 540 and 560. The one at 540 starts at 490, inside the
  // view's edge at 500; the one at 560 starts at 510.
  level.x = -2000;
  EXPECT_EQ(commandsOf(level).size(), 2);
}

TEST(Group, StationaryObjectsKeepTheirOrderAndCanStillBeTweenedIntoView) {
  Group level;
  std::vector<Handle<>> objects;
  for (const float x : {540.0f, 9000.0f, 0.0f, -540.0f}) {
    objects.emplace_back(level.add<Rectangle>(Size{100, 100}, white, Vec2{x, 0}));
    objects.back()->setStationary(x != 0);
  }
  const auto drawnAt = [&] {
    std::vector<float> places;
    for (const DrawCommand& command : commandsOf(level))
      places.push_back(command.transform.origin.x);
    return places;
  };
  EXPECT_EQ(drawnAt(), (std::vector<float>{540, 0, -540}));

  Schedule schedule;
  schedule.tween(*objects[1], {.x = 7});
  // One tick completes this tween, which gives no time. The object keeps its second place although
  // it was far outside before.
  schedule.advance();
  EXPECT_EQ(drawnAt(), (std::vector<float>{540, 7, 0, -540}));
  objects[0].remove();
  level.advance();
  EXPECT_EQ(drawnAt(), (std::vector<float>{7, 0, -540}));
  objects[3]->toBack();
  EXPECT_EQ(drawnAt(), (std::vector<float>{-540, 7, 0}));
}

TEST(Sprite, ShowsEveryFrameForItsTimeAndLoops) {
  Group group;
  auto& sprite = group.add<Sprite>(Strip{"strip.png", {10, 10}, 3});
  sprite.play();
  std::vector<int> frames;
  // The frame is read before the group advances, so the list begins with the starting frame.
  for (int tick = 0; tick < 7; ++tick, group.advance()) frames.push_back(sprite.frame());
  EXPECT_EQ(frames, (std::vector{1, 1, 2, 2, 3, 3, 1}));
}

TEST(Text, WrapsAtBlanksAndLineEnds) {
  using Lines = std::vector<std::string_view>;
  const std::vector<std::pair<std::string_view, Lines>> cases{
      {"just seven", {"just", "seven"}},
      {"one two six", {"one two", "six"}},
      {"раз два три", {"раз два", "три"}},
      {"a\nb c", {"a", "b c"}},
      {"an overlong word", {"an", "overlong", "word"}},
      {"", {}},
  };
  SquareFont font;
  for (const auto& [source, expected] : cases) {
    // Seven characters of ten units fill the width of 70 exactly, so "one two" fits. "overlong"
    // needs 80 and stays whole on its own line.
    const Text text(font, source, {.size = 10, .wrapWidth = 70});
    Lines lines;
    for (const DrawCommand& command : commandsOf(text)) {
      lines.push_back(std::get<DrawCommand::Lettering>(command.motif).text);
    }
    EXPECT_EQ(lines, expected);
    EXPECT_FLOAT_EQ(text.size.height, 12.0f * static_cast<float>(expected.size()));
  }
}

}  // namespace
}  // namespace engine
