/*
 * Lays out a page of text one character at a time, each as a `Text` of its own at a fixed pitch,
 * so that the letters line up in columns from line to line. `create` walks down the page with a
 * running `y`, and `addLine` cuts each line into UTF-8 characters.
 */
#include <fmt/core.h>

#include <array>

#include "screens/scenes.h"
#include "screens/screen_scene.h"
#include "screens/widgets.h"

namespace pellmire {
namespace {

constexpr std::string_view team = "The Pellmire team";

constexpr auto rightsNotice = std::to_array<std::string_view>({
    "All rights reserved. This game (Pellmire)",
    "is protected by the law on authors' rights;",
    "any unauthorised use is prohibited without",
    "the author's express written permission.",
});

/// Each character is centred in a cell `pitch` wide; a line of `cells` would fill the middle.
struct Lettering {
  float size;
  float pitch;
  float cells;
};

constexpr Lettering body{.size = 25, .pitch = 18, .cells = 40};
constexpr Lettering footer{.size = 20, .pitch = 15, .cells = 53};

// Bytes of the form 10xxxxxx continue a character, so they are taken along with the first: "©"
// comes out as its two bytes together. At least one byte is taken from text that is not empty,
// which lets the loop in `addLine` end.
std::string_view firstCharacterOf(std::string_view utf8) {
  std::size_t length = 1;
  while (length < utf8.size() && (utf8[length] & 0xc0) == 0x80) ++length;
  return utf8.substr(0, length);
}

// The address must contain "//". If no slash follows the host, the whole rest is kept. The result
// is a view into the argument, so that must outlive it.
std::string_view domainOf(std::string_view address) {
  address.remove_prefix(address.find("//") + 2);
  return address.substr(0, address.find('/'));
}

class Info : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  void create() override {
    const Screen& screen = app.screen;
    const std::string& website = app.deployment.website;
    addBackground(view, screen);
    float y = screen.TOP + 20;
    // `y` is raised before each line is placed: the four lines stand at 70, 120, 170 and 220 below
    // the top.
    for (const std::string_view line : rightsNotice) addLine(line, body, y += 50);
    y += 50;
    for (const std::string_view label : {"Author: ", "Music: ", "Translate: "}) {
      addLine(fmt::format("{}{}", label, team), body, y += 50);
    }
    addLine("Website: " + website, body, y + 50);
    addLine(fmt::format("© 2026   {}   Produced by: {}", domainOf(website), team), footer,
            screen.BOTTOM - 20);
    addBackButton(app, view, {screen.LEFT + 70, screen.BOTTOM - 90},
                  {.action = [this] { app.gotoScene("menu", Effect::slideDown); }});
  }

  void addLine(std::string_view line, const Lettering& lettering, float y) {
    const TextStyle style{.size = lettering.size, .color = textBlue};
    // The start depends on `cells`, not on the line's length, so lines in one lettering begin at
    // the same x: in `body`, the first character is 342 left of the centre.
    float x = CENTRE.x - lettering.cells * lettering.pitch / 2;
    while (!line.empty()) {
      const std::string_view character = firstCharacterOf(line);
      line.remove_prefix(character.size());
      x += lettering.pitch;
      withId("letter", view.add<Text>(app.font, character, style, Vec2{x, y}));
    }
  }

  void enter() override {
    app.analytics.logEvent("Info room");
    app.banner.hide();
    app.stage.director.removePrevious();
  }
};

}  // namespace

std::unique_ptr<Scene> newInfo(App& app) { return std::make_unique<Info>(app); }

}  // namespace pellmire
