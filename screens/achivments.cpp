/*
 * Builds a scrolling list of achievements from one constant table and the settings mirrors. The
 * rows are made once, in `create`, so icons and counters show the mirrors as they were at that
 * moment. A touch on the background moves the whole group: the press stores the clock and the
 * group's position, a drag places the group from that position, and the release may start a glide.
 * The bounds of the scroll follow from the length of the table.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "screens/scenes.h"
#include "screens/screen_scene.h"
#include "screens/widgets.h"

namespace pellmire {
namespace {

struct Achievement {
  std::optional<Setting> row;  ///< Without one, the status of the least finished world counts.
  int goal = 1;
  bool showsCounter = true;
};

// Turns a goal that must be exceeded into one that `>=` can test: moreThan(150) is 151, so a count
// of 150 still shows the locked icon.
constexpr int moreThan(int number) { return number + 1; }

// The order matters: an entry's place, counted from 1, is both the number of its texts and its
// frame in the icon strip. The 22 entries take frames 1 to 22, and frame 23 is the locked icon.
constexpr auto achievements = std::to_array<Achievement>({
    {.row = Setting::FIRST, .showsCounter = false},
    {Setting::WM, 12000},
    {Setting::BUBBLE, 200},
    {Setting::SNOWMAN, 600},
    {Setting::PRESENT, 300},
    {Setting::ANVIL, 150},
    {Setting::KILL_MUSHROOM, 700},
    {Setting::KILL_TURTLE, 700},
    {Setting::KILL_BIGFOOT, 300},
    {Setting::KILL_MUMMY, 400},
    {Setting::KILL_ZEBRA, 300},
    {Setting::KILL_SKELET, moreThan(150)},
    {Setting::KILL_ZOMBIE, moreThan(100)},
    {Setting::KILL_PUMPKIN, moreThan(100)},
    {Setting::KILL_DRAGON, moreThan(30)},
    {Setting::KILL_DEMON, moreThan(20)},
    {.row = Setting::WORLD1, .showsCounter = false},
    {.row = Setting::WORLD2, .showsCounter = false},
    {.row = Setting::WORLD3, .showsCounter = false},
    {.row = Setting::WORLD4, .showsCounter = false},
    {.goal = 1, .showsCounter = false},
    {.goal = 2, .showsCounter = false},
});

// A world's status runs from 0 to 2, so the minimum is what all four worlds have reached: 2, 2, 1
// and 2 give 1, which meets the goal of 1 but not the goal of 2.
int progress(const Achievement& achievement, const Settings& mirrors) {
  if (achievement.row) return mirrors[*achievement.row];
  return std::min({mirrors[Setting::WORLD1], mirrors[Setting::WORLD2], mirrors[Setting::WORLD3],
                   mirrors[Setting::WORLD4]});
}

constexpr int lockedIcon = 23;
constexpr Size rowSize{650, 150};
constexpr float rowCentre(int number) { return 20 + rowSize.height * static_cast<float>(number); }

/// The list scrolls between these two positions.
constexpr float YStart = 0;
constexpr float captionTop = 20;
constexpr float listHeight = rowCentre(achievements.size()) + rowSize.height / 2 - captionTop;
// With 22 rows the list is 3375 high and this is -2775; the last row's lower edge, at 3395 within
// the group, then stands at 620.
constexpr float YEnd = YStart - listHeight + 600;

class Achivments : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  void create() override {
    addBackground(view, app.screen).onTouch = [this](Touch& touch) {
      scroll(touch);
      return true;
    };
    AcivmentsGroup = view.addGroup("AcivmentsGroup");
    Text& caption = AcivmentsGroup->add<Text>(app.font, app.translate(Txt::txtCaptionAchivments),
                                              TextStyle{.size = 50, .color = textBlue},
                                              Vec2{CENTRE.x, captionTop});
    withId("caption", caption).anchor = anchors::topCentre;
    int number = 0;
    for (const Achievement& achievement : achievements) addRow(++number, achievement);
    addBackButton(app, view, aboveBanner(app.screen),
                  {.action = [this] { app.gotoScene("menu", Effect::zoomOutInFade); }});
  }

  void addRow(int number, const Achievement& achievement) {
    const Vec2 centre{CENTRE.x, rowCentre(number)};
    const int value = progress(achievement, app.settings);
    std::string description = app.translate(Txt::txtDescription, number);
    // The plain count, without its goal; it is not capped when the goal is passed.
    if (achievement.showsCounter) description += fmt::format(" ( {} ) ", value);

    withId("unit", AcivmentsGroup->add<Image>(pictures::pole, rowSize, centre));
    withId("ICO", AcivmentsGroup->add<Sprite>(pictures::achivments, centre - Vec2{252, 0},
                                              value >= achievement.goal ? number : lockedIcon));
    addLine("textAchivments", app.translate(Txt::txtAchivments, number), 30, centre.y - 22);
    addLine("textDescription", description, 22, centre.y + 22);
  }

  void addLine(std::string id, std::string_view text, float size, float y) {
    Text& line = AcivmentsGroup->add<Text>(
        app.font, text, TextStyle{.size = size, .color = textBlue}, Vec2{CENTRE.x - 190, y});
    withId(std::move(id), line).anchor = anchors::centreLeft;
  }

  void enter() override {
    app.analytics.logEvent("Achivments room");
    app.stage.director.removePrevious();
  }

  void scroll(Touch& touch) {
    const float delta = touch.start.y - touch.position.y;
    if (touch.phase == Phase::began) {
      touch.takeFocus();
      Time = app.stage.milliseconds();
      AcivmentsGroupYY = AcivmentsGroup->y;
    } else if (touch.over()) {
      letGo(delta);
    } else if (touch.focused()) {
      // Measured from the position at the press, because `delta` is the whole distance since the
      // touch began; taking it from the current y would count the earlier moves again.
      AcivmentsGroup->y = AcivmentsGroupYY - delta;
    }
  }

  /// Where a flick and a bound both apply, the bound wins, being the later tween.
  void letGo(float delta) {
    const float y = AcivmentsGroup->y;
    // A press shorter than 200 ms is a flick. If it drags the list from 0 to -100, `delta` is 100
    // and the list glides on to -250. `Time` is empty until the first press.
    if (Time && app.stage.milliseconds() - *Time < 200) glideTo(y - 1.5f * delta);
    const float ahead = y - delta;
    if (ahead > YStart || ahead < YEnd) glideTo(std::clamp(ahead, YEnd, YStart));
  }

  void glideTo(float y) { schedule.tween(*AcivmentsGroup, {.time = 300, .y = y}); }

  Handle<Group> AcivmentsGroup;
  /// The clock and the list's position at the latest press.
  std::optional<std::int64_t> Time;
  float AcivmentsGroupYY = YStart;
};

}  // namespace

std::unique_ptr<Scene> newAchivments(App& app) { return std::make_unique<Achivments>(app); }

}  // namespace pellmire
