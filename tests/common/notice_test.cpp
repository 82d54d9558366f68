#include "common/notice.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/level.h"
#include "tests/game_at.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

constexpr auto plateTexts = std::to_array<Txt>({
    Txt::txtSaveFull,
    Txt::txtSaveDenied,
    Txt::txtSaveFileDenied,
    Txt::txtSaveNotFolder,
    Txt::txtSaveLocked,
    Txt::txtSaveUnread,
    Txt::txtSaveCannotSetAside,
    Txt::txtSaveFailed,
    Txt::txtSaveSetAside,
});

/// Wide letters, and more of them than a line holds.
const std::string longPath = "/home/Шмыгунья/" + std::string(60 * 2, 'W') + "/Ш/world1.db";

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

/// Every character as wide as the print is large.
struct EvenFont : Font {
  float width(std::string_view line, float size, Weight /*weight*/) override {
    return size * static_cast<float>(characters(line));
  }
};

TEST(Notice, ShortensALineInItsMiddleToAsManyWholeCharactersAsFit) {
  struct Case {
    std::string_view line;
    float width;
    std::string_view shortened;
  };
  EvenFont font;
  for (const Case& row : std::vector<Case>{
           {"abcdefghij", 10, "abcdefghij"},
           {"abcdefghijk", 10, "abcde…hijk"},
           {"абвгдеёжзий", 10, "абвгд…жзий"},
           {"/x/Ш中😀tail", 6, "/x/…il"},
           {"/x/Ш中😀tail", 7, "/x/…ail"},
           {"/x/Ш中😀tail", 8, "/x/Ш…ail"},
       }) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(shortened(font, row.line, 1, Weight::regular, row.width), row.shortened);
  }
}

Node& noticePart(Driver& game, std::string_view id) {
  std::vector<Node*> parts = game.app().stage.overlay.children();
  for (std::size_t at = 0; at < parts.size(); ++at) {
    if (parts[at]->id == id) return *parts[at];
    if (const Group* group = parts[at]->asGroup()) {
      for (Node* inner : group->children()) parts.push_back(inner);
    }
  }
  throw std::runtime_error("no " + std::string(id));
}

TEST(Notice, TellsEachNoticeInTurnForItsWholeTimeAndTheSameOneOnce) {
  Driver game;
  game.open("menu");
  Notice& notice = game.app().notice;
  const auto told = [&]() -> std::string {
    if (!notice.text()) return "";
    return *notice.text() + " " + noticePart(game, "noticeDetail").as<Text>().text();
  };
  notice.show("disk full", "/a");
  notice.show("locked", "/b");
  notice.show("disk full", "/a");
  notice.show("locked", "/b");
  notice.show("locked", "/c");

  std::vector<std::string> shown{told()};
  std::vector<int> ticks{0};
  for (int tick = 1; tick < 4 * 300; ++tick) {
    game.wait();
    if (told() == shown.back()) continue;
    shown.push_back(told());
    ticks.push_back(tick);
  }
  EXPECT_THAT(shown, testing::ElementsAre("disk full /a", "locked /b", "locked /c", ""));
  const int stand = (Notice::standMilliseconds + 400) * 30 / 1000;
  for (std::size_t turn = 1; turn < ticks.size(); ++turn) {
    EXPECT_NEAR(ticks[turn] - ticks[turn - 1], stand, 2) << shown[turn - 1];
  }
  notice.show("disk full", "/a");
  EXPECT_EQ(told(), "disk full /a");
}

/// The scene as a player sees it: a level in play, or with its pause or end window.
void reach(Driver& game, const std::string& scene) {
  const auto endWindow = [&] {
    return game.has("btnNext") && game.find("btnNext").shown() && game.find("btnNext").alpha == 1;
  };
  if (scene == "pause" || scene == "end") {
    game.open("level_1_3");
    startLevel(game);
    if (scene == "pause") game.back();
    if (scene == "end") game.until(endWindow, 20000);
    game.wait(30);
  } else if (scene.starts_with("level_") || scene.starts_with("runner_")) {
    game.open(scene);
    startLevel(game);
    game.wait(30);  // the bar of weapons rises
  } else {
    game.open(scene);
    game.wait(200);  // past the screen's entrance
  }
}

/// What the notice must leave in sight: buttons, cells, titles, captions, the cup, a window and
/// everything of a level's bar and controls.
bool mustShow(const Driver& game, const Node& object) {
  static constexpr auto words =
      std::to_array<std::string_view>({"gameName", "start", "pole", "caption", "textCaptionWorld",
                                       "button", "window", "TextLevel", "Kubok"});
  if (object.id.starts_with("btn") || object.id.starts_with("cell")) return true;
  if (std::ranges::any_of(words, [&](std::string_view word) { return answersTo(object, word); })) {
    return true;
  }
  if (!game.hasLevel() || !game.level().UI) return false;
  for (const Group* group = object.parent(); group; group = group->parent()) {
    if (group == game.level().UI.get()) return true;
  }
  return false;
}

Rect onScreen(const Node& object) { return object.toScreen().around(object.area()); }

class NoticeOver : public testing::TestWithParam<Size> {};

TEST_P(NoticeOver, EveryScreenHidingNothingOfItAndHoldsTheLongestNoticeInTwoLines) {
  // Each with a part of it that shows only once it stands as the player sees it.
  for (const auto& [scene, witness] : std::vector<std::pair<std::string, std::string_view>>{
           {"menu", "btnBuy"},
           {"games", "btnBack"},
           {"worlds", "btnBack"},
           {"levels", "cell20"},
           {"levels_runner", "cell17"},
           {"level_2_20", "btnWeapon5"},
           {"runner_8_1", "btnGravity"},
           {"pause", "btnMenu"},
           {"end", "btnMenu"},
       }) {
    for (const Language language : {Language::ENG, Language::RUS}) {
      SCOPED_TRACE(scene + " " + std::string(toText(language)));
      Driver game({.screen = GetParam()});
      reach(game, scene);
      ASSERT_TRUE(game.find(witness).shown());
      App& app = game.app();
      app.settings.set(Setting::LANGUAGE, static_cast<int>(language));
      const auto widest = std::ranges::max(plateTexts, {}, [&](Txt text) {
        return app.font.width(app.translate(text), Notice::textSize, Weight::bold);
      });
      app.notice.show(app.translate(widest), longPath);
      game.wait(20);

      const Rect plate = onScreen(noticePart(game, "noticePlate"));
      const Rect screen = app.stage.view();
      EXPECT_TRUE(plate.left >= screen.left && plate.right() <= screen.right() &&
                  plate.top >= screen.top && plate.bottom() <= screen.bottom() + 0.01f);
      for (const Node* object : game.objects()) {
        if (!object->shown() || !mustShow(game, *object)) continue;
        EXPECT_FALSE(onScreen(*object).overlaps(plate)) << object->id << object->name.text();
      }

      const auto& text = noticePart(game, "noticeText").as<Text>();
      EXPECT_EQ(text.text(), app.translate(widest));
      EXPECT_LE(text.size.height, 2 * Notice::textSize * Text::linePitch + 0.01f);
      EXPECT_LE(text.size.width, Notice::lineWidth);
      const auto& detail = noticePart(game, "noticeDetail").as<Text>();
      EXPECT_LE(detail.size.width, Notice::lineWidth);
      EXPECT_LE(detail.size.height, Notice::detailSize * Text::linePitch + 0.01f);
      EXPECT_THAT(detail.text(), testing::StartsWith("/home/Шмыгунья/WWW"));
      EXPECT_THAT(detail.text(), testing::EndsWith("W/Ш/world1.db"));
      EXPECT_THAT(detail.text(), testing::HasSubstr("W…W"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoticeOver,
                         testing::Values(Size{960, 640}, Size{1280, 720}, Size{800, 600},
                                         Size{1920, 1080}),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace pellmire
