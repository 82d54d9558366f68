#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "common/scene_names.h"
#include "tools/driver/driver.h"

namespace pellmire {
namespace {

std::string callerOf(const std::string& scene) {
  if (const auto place = placeNamed(scene)) return gridOf(place->mode);
  if (scene == "levels") return "worlds";
  if (scene == "worlds" || scene == "levels_runner") return "games";
  return "menu";
}

/// The scenes that a player enters on the way from a scene to a screen, that screen included: back
/// towards the menu as far as need be, then onward.
std::vector<std::string> route(std::string from, const std::string& screen) {
  if (from == "menu" && screen == "menu") return {"games", "menu"};
  std::vector<std::string> onward{screen};
  while (onward.front() != "menu") onward.insert(onward.begin(), callerOf(onward.front()));

  std::vector<std::string> way;
  const auto stepBack = [&] { way.push_back(from = callerOf(from)); };
  if (from == screen) stepBack();
  while (std::ranges::count(onward, from) == 0) stepBack();
  way.insert(way.end(), std::ranges::find(onward, from) + 1, onward.end());
  return way;
}

/// Runs until a scene has been entered that does not move on by itself; returns the ticks.
int settle(Driver& driver) {
  return driver.until([&] {
    return !driver.app().stage.director.changing() && driver.scene() != "logo" &&
           driver.scene() != "loading";
  });
}

void openPlace(Driver& driver, const Place& place) {
  App& app = driver.app();
  (place.mode == Mode::defense ? app.WORLD : app.MONSTER) = place.series;
  app.LEVEL = place.number;
  app.banner.hide();
  const std::string name = sceneName(place);
  app.ROOM_LOAD = name;
  app.gotoScene("loading", Effect::slideUp);
  app.ROOM_LOAD = name;  // a level that is left has written its own successor there

  const std::vector<std::string>& log = driver.output().log;
  const std::size_t linesBefore = log.size();
  settle(driver);
  if (driver.scene() == name) return;
  throw std::runtime_error(fmt::format("{} did not open{}", name,
                                       log.size() > linesBefore ? ": " + log[linesBefore] : ""));
}

/// Sets what the screen expects of its caller.
void prepare(App& app, const std::string& screen, std::string_view argument) {
  if (screen == "loading") app.ROOM_LOAD = "menu";
  if (screen == "editor") app.ROOM_LOAD = argument.empty() ? toText(Mode::defense) : argument;
  if (screen == "levels") {
    app.WORLD = argument.empty() ? std::max(app.WORLD, 1) : argument.front() - '0';
  }
}

bool takes(const std::string& scene, std::string_view argument) {
  if (scene == "editor")
    return argument == toText(Mode::defense) || argument == toText(Mode::runner);
  return scene == "levels" && placeNamed(fmt::format("level_{}_1", argument));
}

}  // namespace

void Driver::open(const std::string& name, std::string_view argument) {
  if (!argument.empty() && !takes(name, argument)) {
    throw std::runtime_error(fmt::format("{} cannot be opened with {}", name, argument));
  }
  const bool justEntered = settle(*this) > 0;
  if (scene() == "menu") {
    if (name == "menu" && justEntered) return;
    if (name != "editor") app_.saved.saveSwitches(app_.settings);  // as the menu's buttons do
  }
  if (const auto place = placeNamed(name)) return openPlace(*this, *place);
  for (const std::string& screen : route(scene(), name)) {
    prepare(app_, screen, screen == name ? argument : "");
    if (!app_.gotoScene(screen, Effect::slideUp)) {
      throw std::runtime_error(fmt::format("there is no scene {}", screen));
    }
    until(screen);
  }
}

}  // namespace pellmire
