#include "common/notice.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level.h"
#include "core/objects/furniture.h"
#include "core/windows/tutorial.h"
#include "engine/shapes.h"
#include "tests/game_at.h"
#include "tools/driver/play.h"
#include "tools/driver/report.h"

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
    Txt::txtSaveStalled,
    Txt::txtSaveFailed,
    Txt::txtSaveSetAside,
    Txt::txtSaveDanglingLink,
    Txt::txtSaveTooLong,
    Txt::txtSaveTaken,
    Txt::txtSaveKeptAside,
    Txt::txtSaveRestored,
    Txt::txtSaveFolderRemade,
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

TEST(Notice, StandsAtTheBottomUnlessItHidesAButtonTextOrNamedPictureThereAndStaysWhileNoWorse) {
  const Rect view{0, 0, 960, 640};
  const Size size{700, 80};
  const float bottom = 640 - Notice::edge - 40;
  const auto placeOver = [&](const auto& build, std::optional<Vec2> current = std::nullopt) {
    Group scene;
    build(scene);
    return noticePlace(noticeSights({&scene}), view, size, current);
  };
  const auto image = [](Group& scene, Size drawn, Vec2 at) -> Image& {
    return scene.add<Image>(Picture{"icon.png"}, drawn, at);
  };

  // Pictures that are nameless, or as wide as the content, are not minded.
  NoticePlace place = placeOver([&](Group& scene) {
    image(scene, {960, 640}, CENTRE).onTap = [] {};
    image(scene, {300, 200}, {480, 560});
  });
  EXPECT_EQ(place.centre, (Vec2{480, bottom}));
  EXPECT_EQ(place.hidden, 0);

  // A button and a named picture, each with the room to go beside it.
  for (const bool button : {true, false}) {
    place = placeOver([&](Group& scene) {
      Image& thing = image(scene, {100, 100}, {480, 590});
      if (button) thing.onTap = [] {};
      if (!button) thing.id = "Kubok";
    });
    EXPECT_EQ(place.hidden, 0);
    EXPECT_FALSE(Rect(430 - Notice::margin, 540 - Notice::margin, 100 + 2 * Notice::margin,
                      100 + 2 * Notice::margin)
                     .overlaps({place.centre.x - 350, place.centre.y - 40, 700, 80}));
  }

  // Buttons along the bottom and the top send it as high as it hides nothing.
  place = placeOver([&](Group& scene) {
    for (float x = 60; x < 960; x += 120) {
      image(scene, {100, 100}, {x, 580}).onTap = [] {};
      image(scene, {100, 100}, {x, 60}).onTap = [] {};
    }
  });
  EXPECT_EQ(place.hidden, 0);
  EXPECT_NEAR(place.centre.y, 110 + Notice::margin + 40, 4);

  // Where texts fill the screen, it hides none of a caption or a button, at the top or beside it.
  EvenFont font;
  place = placeOver([&](Group& scene) {
    scene.add<Text>(font, "A caption of a screen", TextStyle{.size = Notice::captionSize},
                    Vec2{480, 30});
    image(scene, {100, 100}, {60, 590}).onTap = [] {};
    for (float y = 80; y < 640; y += 30) {
      scene.add<Text>(font, std::string(31, 'x'), TextStyle{.size = 30}, Vec2{480, y});
    }
  });
  EXPECT_EQ(place.heeded, 0);
  EXPECT_GT(place.hidden, 0);
  EXPECT_GE(place.centre.y - size.height / 2,
            30 + Notice::captionSize * Text::linePitch / 2 + Notice::margin);

  // Where it stands is kept while it is no worse than the best.
  place = placeOver([&](Group& /*scene*/) {}, Vec2{480, 300});
  EXPECT_EQ(place.centre, (Vec2{480, 300}));
  place = placeOver(
      [&](Group& scene) {
        image(scene, {100, 100}, {480, 300}).onTap = [] {};
      },
      Vec2{480, 300});
  EXPECT_EQ(place.centre, (Vec2{480, bottom}));
}

Node& noticePart(Driver& game, std::string_view id) {
  std::vector<Node*> parts = game.app().stage.overlay.children();
  for (std::size_t at = 0; at < parts.size(); ++at) {
    if (parts[at]->id == id && !parts[at]->removed()) return *parts[at];
    if (const Group* group = parts[at]->asGroup()) {
      for (Node* inner : group->children()) parts.push_back(inner);
    }
  }
  throw std::runtime_error("no " + std::string(id));
}

TEST(Notice, TellsEachNoticeInTurnForItsWholeTimeTheSameOneOnceAndTheSameTextWithItsNewestDetail) {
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
  EXPECT_THAT(shown, testing::ElementsAre("disk full /a", "locked /c", ""));
  const int stand = (Notice::standMilliseconds + 400) * 30 / 1000;
  for (std::size_t turn = 1; turn < ticks.size(); ++turn) {
    EXPECT_NEAR(ticks[turn] - ticks[turn - 1], stand, 2) << shown[turn - 1];
  }
  notice.show("disk full", "/d");
  notice.show("disk full", "/a");
  EXPECT_EQ(told(), "disk full /a");
  const Json state = describeState(game);
  EXPECT_EQ(state.value("notice", ""), "disk full");
  EXPECT_EQ(state.value("noticeDetail", ""), "/a");
}

/// The scene as a player sees it: a screen, a level in play, or a level with one of its windows.
void reach(Driver& game, const std::string& scene) {
  const auto endWindow = [&] {
    return game.has("btnNext") && game.find("btnNext").shown() && game.find("btnNext").alpha == 1;
  };
  if (scene == "logo") {
    game.wait(20);  // as the game starts
  } else if (scene == "loading") {
    game.until("loading");
    game.wait(30);
  } else if (scene == "weapons help" || scene == "new monster") {
    // The help on the bar of weapons, and the turtle, come once the hatch has landed.
    game.open(scene == "weapons help" ? "level_1_3" : "level_1_2");
    const Level& level = game.level();
    game.wait(200);
    game.tapOn("btnKrestWindow");
    game.until([&] { return level.Vihod->stop == Hatch::Stop::open; });
    if (tutorialAwaitsStart(level)) game.tapOn("btnPause");
    game.wait(30);
  } else if (scene == "pause" || scene == "end" || scene == "course pause") {
    game.open(scene == "course pause" ? "runner_1_1" : "level_1_3");
    startLevel(game);
    if (scene.ends_with("pause")) game.back();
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

bool inside(const Node& object, const Handle<Group>& layer) {
  for (const Group* group = object.parent(); group; group = group->parent()) {
    if (group == layer.get()) return true;
  }
  return false;
}

/// What the notice must leave in sight: buttons, cells, titles, captions, the cup, every text that
/// is not in play, and everything of a level's bar and controls. A window's frame may be covered
/// where nothing of it is written, and the achievements' list, which is longer than the screen
/// and scrolls, where it fills the screen around its caption.
bool mustShow(const Driver& game, const Node& object) {
  static constexpr auto words = std::to_array<std::string_view>(
      {"gameName", "start", "pole", "caption", "textCaptionWorld", "button", "Kubok", "lock"});
  if (object.id.starts_with("btn") || object.id.starts_with("cell")) return true;
  if (std::ranges::any_of(words, [&](std::string_view word) { return answersTo(object, word); })) {
    return true;
  }
  if (game.scene() == "achivments" && object.id != "caption") return false;
  const auto* text = dynamic_cast<const Text*>(&object);
  const bool written = text && !text->text().empty();
  if (!game.hasLevel()) return written;
  const Level& level = game.level();
  return (written && !inside(object, level.levelBox)) || inside(object, level.UI);
}

Rect onScreen(const Node& object) { return object.toScreen().around(object.area()); }

/// What of the logo is painted solid, as measured on its picture: the roundel and the name under
/// it, in the transparent margins of the picture.
Rect paintedLogo(const Node& logo) {
  const Rect whole = onScreen(logo);
  const float scale = whole.width / 750;
  return {whole.left + 113 * scale, whole.top + 40 * scale, 520 * scale, 475 * scale};
}

Rect grown(const Rect& area, float by) {
  return {area.left - by, area.top - by, area.width + 2 * by, area.height + 2 * by};
}

/// The plate's nine parts together.
Rect plateOf(Driver& game) {
  std::optional<Rect> plate;
  for (Node* part : game.app().stage.overlay.children()) {
    if (part->id != "notice") continue;
    for (const Node* piece : part->as<Group>().children()) {
      if (piece->id != "noticePlate") continue;
      const Rect area = onScreen(*piece);
      if (!plate) {
        plate = area;
        continue;
      }
      const float left = std::min(plate->left, area.left);
      const float top = std::min(plate->top, area.top);
      plate = Rect{left, top, std::max(plate->right(), area.right()) - left,
                   std::max(plate->bottom(), area.bottom()) - top};
    }
  }
  return plate.value();
}

TEST(Notice, TheDriversStateGivesWhereThePlateIsWhileANoticeStands) {
  // Wider than the content, so that the screen's left edge is left of the content's.
  Driver game({.screen = {1280, 720}});
  game.open("achivments");
  EXPECT_FALSE(describeState(game).contains("noticeRect"));
  game.app().notice.show("disk full", "/a");
  for (int tick = 0; tick < 20; ++tick) {
    const Rect plate = plateOf(game);
    const Json rect = describeState(game).at("noticeRect");
    ASSERT_EQ(rect.size(), 4);
    EXPECT_NEAR(rect[0].get<float>(), plate.left, 0.01f);
    EXPECT_NEAR(rect[1].get<float>(), plate.top, 0.01f);
    EXPECT_NEAR(rect[2].get<float>(), plate.right(), 0.01f);
    EXPECT_NEAR(rect[3].get<float>(), plate.bottom(), 0.01f);
    game.wait();
  }
  const Json caption = describe(game.find("caption"));
  const Json rect = describeState(game).at("noticeRect");
  EXPECT_TRUE(caption.at("screenY").get<float>() < rect[1].get<float>() ||
              caption.at("screenX").get<float>() < rect[0].get<float>() ||
              caption.at("screenX").get<float>() > rect[2].get<float>());
  game.wait(300);
  EXPECT_FALSE(describeState(game).contains("noticeRect"));
}

class NoticeOver : public testing::TestWithParam<Size> {};

TEST_P(NoticeOver, EveryScreenAndWindowHidingNothingOfItAndHoldsTheLongestNoticeInTwoLines) {
  // Each with a part of it that shows only once it stands as the player sees it.
  for (const auto& [scene, witness] : std::vector<std::pair<std::string, std::string_view>>{
           {"logo", "logo"},
           {"loading", "TextLoading"},
           {"menu", "btnBuy"},
           {"games", "btnBack"},
           {"worlds", "btnBack"},
           {"levels", "cell20"},
           {"levels_runner", "cell17"},
           {"achivments", "caption"},
           {"help", "btnBack"},
           {"info", "btnBack"},
           {"exit", "btnExit"},
           {"level_2_20", "btnWeapon5"},
           {"runner_8_1", "btnGravity"},
           {"weapons help", "windowHelp"},
           {"new monster", "windowNew"},
           {"pause", "btnMenu"},
           {"course pause", "btnMenu"},
           {"end", "btnMenu"},
       }) {
    for (const Language language : {Language::ENG, Language::RUS}) {
      SCOPED_TRACE(scene + " " + std::string(toText(language)));
      Driver game({.screen = GetParam()});
      App& app = game.app();
      if (scene != "logo" && scene != "loading") {
        game.open("menu");
        app.settings.set(Setting::LANGUAGE, static_cast<int>(language));
      }
      reach(game, scene);
      ASSERT_TRUE(game.find(witness).shown());
      app.settings.set(Setting::LANGUAGE, static_cast<int>(language));
      const auto widest = std::ranges::max(plateTexts, {}, [&](Txt text) {
        return app.font.width(app.translate(text), Notice::textSize, Weight::bold);
      });
      app.notice.show(app.translate(widest), longPath);
      game.wait(20);

      const Rect plate = plateOf(game);
      const Rect screen = app.stage.view();
      EXPECT_TRUE(plate.left >= screen.left && plate.right() <= screen.right() &&
                  plate.top >= screen.top && plate.bottom() <= screen.bottom() + 0.01f);
      for (const Node* object : game.objects()) {
        if (!object->shown()) continue;
        if (object->id == "logo") {
          EXPECT_FALSE(grown(paintedLogo(*object), Notice::margin).overlaps(plate));
        } else if (object->id.starts_with("cell")) {
          // The grids leave 70 units under their last row on a screen 640 high, less than a plate
          // of two lines and a detail takes with a margin: there it may lie over the bottom rim of
          // the row's cells, never over their figures or locks.
          Rect cell = onScreen(*object);
          cell.height -= 12;
          EXPECT_FALSE(cell.overlaps(plate)) << object->id;
        } else if (mustShow(game, *object)) {
          // A picture of the bar, such as the plate behind the counters, only may not be hidden.
          const bool pressed =
              object->onTouch || object->onTap || dynamic_cast<const Text*>(object);
          EXPECT_FALSE(grown(onScreen(*object), pressed ? Notice::margin : 0).overlaps(plate))
              << object->id << object->name.text();
        }
      }

      // In print of 13 pixels or more, on lines that keep off the plate's frame.
      const float pixels = static_cast<float>(GetParam().width) / screen.width;
      const auto& text = noticePart(game, "noticeText").as<Text>();
      const auto& detail = noticePart(game, "noticeDetail").as<Text>();
      EXPECT_GE(Notice::textSize * pixels, 13);
      EXPECT_GE(Notice::detailSize * pixels, 13 - 0.01f);
      const Rect page{plate.left + 8, plate.top + 8, plate.width - 16, plate.height - 17};
      for (const Text* line : {&text, &detail}) {
        const Rect printed = onScreen(*line);
        EXPECT_TRUE(printed.left >= page.left && printed.right() <= page.right() &&
                    printed.top >= page.top && printed.bottom() <= page.bottom())
            << line->text();
      }
      // Where narrower lines hide nothing the plate takes more of them.
      EXPECT_EQ(text.text(), app.translate(widest));
      const Text widestLines(app.font, text.text(),
                             {.size = Notice::textSize, .wrapWidth = Notice::lineWidth});
      EXPECT_LE(widestLines.size.height, 2 * Notice::textSize * Text::linePitch + 0.01f);
      EXPECT_LE(text.size.width, Notice::lineWidth);
      EXPECT_LE(detail.size.width, Notice::lineWidth);
      EXPECT_LE(detail.size.height, Notice::detailSize * Text::linePitch + 0.01f);
      EXPECT_THAT(detail.text(), testing::StartsWith("/home/Шмыгунья/WWW"));
      EXPECT_THAT(detail.text(), testing::EndsWith("W/Ш/world1.db"));
      EXPECT_THAT(detail.text(), testing::HasSubstr("W…W"));
    }
  }
}

TEST_P(NoticeOver, AppearsWhereItStaysAndGlidesAcrossNothingThatItLeavesInSight) {
  // Told as the logo shows, as it gives way to the loading scene, and as that comes in; it stands
  // on into the menu.
  for (const std::string_view told : {"logo", "change", "loading"}) {
    SCOPED_TRACE(told);
    Driver game({.screen = GetParam()});
    App& app = game.app();
    if (told == "logo") game.wait(20);
    if (told == "change") game.until([&] { return app.stage.director.changing(); });
    if (told == "loading") game.until("loading");
    app.notice.show(app.translate(Txt::txtSaveCannotSetAside), longPath);

    struct Seen {
      std::string scene;  ///< With a mark while it is being left.
      Rect plate;
      std::vector<std::string> hidden;  ///< Of what must show.
    };
    std::vector<Seen> seen;
    while (app.notice.text()) {
      Seen now{game.scene() + (app.stage.director.changing() ? " left" : ""), plateOf(game), {}};
      for (const Node* object : game.objects()) {
        if (object->shown() && mustShow(game, *object) && onScreen(*object).overlaps(now.plate)) {
          now.hidden.push_back(object->id + std::string(object->name.text()));
        }
      }
      seen.push_back(now);
      game.wait();
    }
    ASSERT_GT(seen.size(), 200);
    EXPECT_EQ(seen.back().scene, "menu");

    const auto loading = std::ranges::find(seen, "loading", &Seen::scene);
    ASSERT_NE(loading, seen.end());
    for (auto tick = loading; tick != seen.end() && tick->scene == "loading"; ++tick) {
      EXPECT_EQ(tick->plate, loading->plate) << fmt::format(
          "on the loading scene's tick {}: at {}, {} from {}, {}", tick - loading, tick->plate.left,
          tick->plate.top, loading->plate.left, loading->plate.top);
    }
    // On its way between two places.
    for (std::size_t tick = 1; tick + 1 < seen.size(); ++tick) {
      if (seen[tick].plate == seen[tick - 1].plate || seen[tick].plate == seen[tick + 1].plate) {
        continue;
      }
      EXPECT_THAT(seen[tick].hidden, testing::IsEmpty()) << seen[tick].scene << " tick " << tick;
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
