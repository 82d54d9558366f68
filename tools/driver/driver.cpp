/*
 * Plays the game from code: input goes straight to the stage, time advances in wait, and both
 * forms of until loop around it. Objects are looked up by flattening the current scene's tree and
 * keeping what answersTo accepts; findAll, first and tapOn build on that list. What the game emits
 * gathers in recorder_, and output adds the pending analytics events to it. A lookup or a wait
 * that fails throws an error naming the scene.
 */
#include "tools/driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

#include "core/names.h"
#include "engine/clock.h"
#include "engine/desktop/snapshot.h"
#include "engine/desktop/system_font.h"
#include "shell/game.h"

namespace pellmire {
namespace {

// Called while the constructor is still initialising members, so scratch_ has to be declared
// before paths_.
Paths pathsFor(const DriverOptions& options, const TemporaryDirectory& scratch) {
  Paths paths = findPaths(options.documents.empty() ? scratch.path() : options.documents);
  if (!options.levels.empty()) paths.levels = options.levels;
  return paths;
}

// Walks depth first and lists a group ahead of its children, which gives the drawing order that
// first and tapOn rely on.
void collect(const Group& group, std::vector<Node*>& objects) {
  for (Node* child : group.children()) {
    objects.push_back(child);
    if (const Group* inner = child->asGroup()) collect(*inner, objects);
  }
}

}  // namespace

struct Driver::Graphics {
  SystemFont font{std::string(fontFamily)};
  std::optional<Snapshot> snapshot;  ///< Made for the first picture.
};

// Members are initialised in the order the header declares them. The font, the recorder and the
// paths must come before app_, which is built from them, and they are destroyed after it.
Driver::Driver(const DriverOptions& options)
    : screen_(options.screen),
      graphics_(std::make_unique<Graphics>()),
      recorder_(options.console),
      paths_(pathsFor(options, scratch_)),
      app_({graphics_->font, recorder_, recorder_}, paths_, options.screen, options.seed,
           takeFolder(paths_), options.startSaves) {
  startUp(app_);
}

// Defined here, where Graphics is complete, because the unique_ptr needs the whole type to delete
// it.
Driver::~Driver() = default;

Level& Driver::level() const {
  // This check is also what makes the static_cast below valid.
  if (!hasLevel()) throw std::runtime_error(fmt::format("{} has no level", scene()));
  return static_cast<LevelScene*>(app_.stage.director.current())->level;
}

bool Driver::hasLevel() const { return dynamic_cast<LevelScene*>(app_.stage.director.current()); }

void Driver::wait(int ticks) {
  // The saves' work that can be done now is done before each tick, so that one script plays one
  // game; work that waits for a held or failed file holds up no tick, as in the game.
  for (int tick = 0; tick < ticks; ++tick) {
    app_.saved.settle();
    // While this holds, each tick takes real time too, so that a limit counted in ticks is not
    // used up in an instant.
    if (app_.launchWaits()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / engine::ticksPerSecond));
    }
    app_.stage.tick();
  }
}

int Driver::until(const std::function<bool()>& condition, int limit) {
  // The condition is tried before the limit: with a limit of 3 it is tried after 0, 1, 2 and 3
  // ticks, and only then does the call throw.
  for (int ticks = 0;; ++ticks) {
    if (condition()) return ticks;
    if (ticks >= limit) {
      throw std::runtime_error(fmt::format("still waiting after {} ticks, in {}", ticks, scene()));
    }
    wait();
  }
}

void Driver::until(std::string_view name) {
  // The name alone is not enough, as it stays that of the scene last entered while a change is
  // under way.
  until([&] { return scene() == name && !app_.stage.director.changing(); });
}

void Driver::tap(Vec2 at) {
  // Callers must leave the largest int to taps.
  constexpr int finger = std::numeric_limits<int>::max();
  down(finger, at);
  up(finger, at);
}

void Driver::tapOn(std::string_view word) {
  std::vector<Node*> found = findAll(word);
  // What remains is still in drawing order, so the last one lies on top.
  std::erase_if(found, [](const Node* object) { return !object->shown(); });
  if (found.empty()) throw std::runtime_error(fmt::format("{} shows no {}", scene(), word));
  tap(centreOnScreen(*found.back()));
}

void Driver::back() {
  key(Key::back, true);
  key(Key::back, false);
}

std::vector<Node*> Driver::objects() const {
  std::vector<Node*> all;
  collect(app_.stage.director.current()->view, all);
  return all;
}

std::vector<Node*> Driver::findAll(std::string_view word) const {
  std::vector<Node*> found = objects();
  std::erase_if(found, [&](const Node* object) { return !answersTo(*object, word); });
  return found;
}

Node& Driver::first(std::string_view word) const {
  // Unlike tapOn, this counts hidden objects and takes the one drawn first.
  const std::vector<Node*> found = findAll(word);
  if (found.empty()) throw std::runtime_error(fmt::format("{} has no {}", scene(), word));
  return *found.front();
}

Output& Driver::output() {
  // Events reach the recorder only here, whereas sounds and log lines arrive as they happen, so
  // read events through this method.
  std::ranges::move(app_.analytics.takeEvents(), std::back_inserter(recorder_.output.events));
  return recorder_.output;
}

int Driver::heard(Sound sound) const {
  return static_cast<int>(std::ranges::count(recorder_.output.sounds, sound));
}

void Driver::shot(const std::filesystem::path& file) {
  // No tick passes, so the picture shows the state that the last tick or input left.
  DrawList list;
  app_.stage.draw(list);
  savePng(list, screen_, file);
}

void Driver::map(const std::filesystem::path& file, Stretch stretch) {
  const Map map(level(), stretch);
  savePng(map.picture(), map.picture().view.size(), file);
}

void Driver::savePng(const DrawList& list, Size pixels, const std::filesystem::path& file) {
  if (!graphics_->snapshot) graphics_->snapshot.emplace(app_.paths.assets, graphics_->font);
  graphics_->snapshot->savePng(list, static_cast<int>(pixels.width),
                               static_cast<int>(pixels.height), file);
}

bool answersTo(const Node& object, std::string_view word) {
  // An empty word matches an object whose id or name is empty.
  return word == object.id || word == object.name.text() || word == typeOf(nameOf(object));
}

Vec2 centreOnScreen(const Node& object) { return object.toScreen()(object.area().centre()); }

}  // namespace pellmire
