#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/app.h"
#include "core/level.h"
#include "shell/take_folder.h"
#include "tools/driver/map.h"
#include "tools/driver/recorder.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {

struct DriverOptions {
  std::filesystem::path documents;  ///< If empty, a temporary directory.
  std::filesystem::path levels;     ///< Holds defence/ and runner/; if empty, the game's own.
  Size screen{WIDTH, HEIGHT};       ///< In pixels.
  std::uint32_t seed = 1;
  std::ostream* console = nullptr;  ///< Gets the log as it is written.
  /// A tool that keeps the game in memory of its own starts no thread, and the saves are kept
  /// between ticks instead.
  SaveWriter::StartThread startSaves = SaveWriter::ownThread;
};

/// The whole game without a window, on its own clock, played as a player's fingers play it.
/// Positions are content coordinates. Whatever cannot be done throws a std::runtime_error.
///
/// Its only thread is the saves', which runs only while a save waits: a process may fork to try
/// several futures of one game once its saves have settled, unless a try of them has stalled.
class Driver {
 public:
  /// How many ticks the driver waits for something before it gives up.
  static constexpr int patience = 900;

  /// Starts the game as a launch does; throws FolderRefused if another game has its documents.
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  App& app() { return app_; }
  /// The window's size in pixels.
  Size pixels() const { return screen_; }
  /// The name of the scene last entered.
  const std::string& scene() const { return app_.stage.director.currentName(); }
  /// That scene's level; levels, courses, the editor, the menu and the course grid have one.
  Level& level() const;
  bool hasLevel() const;

  void wait(int ticks = 1);
  /// Runs until the condition holds, which may be at once; returns the ticks that took.
  int until(const std::function<bool()>& condition, int limit = patience);
  /// Runs until the scene has been entered and is not being left.
  void until(std::string_view name);

  /// Finishes start-up and opens a scene by the way a player takes, whether or not it is locked.
  /// It is built afresh even if it is the current one. The editor takes its mode as `argument`, the
  /// level grid its world.
  void open(const std::string& name, std::string_view argument = {});

  // No tick passes during input.
  void down(int finger, Vec2 at) { app_.stage.touch({finger, Phase::began, remember(finger, at)}); }
  void move(int finger, Vec2 to) { app_.stage.touch({finger, Phase::moved, remember(finger, to)}); }
  void up(int finger, Vec2 at) { app_.stage.touch({finger, Phase::ended, at}); }
  void cancel(int finger) { app_.stage.touch({finger, Phase::cancelled, fingers_[finger]}); }
  /// With a finger of its own, whatever others are down.
  void tap(Vec2 at);
  /// Taps the centre of the topmost visible object that answers to the word.
  void tapOn(std::string_view word);
  void key(Key which, bool isDown) { app_.stage.key({which, isDown}); }
  void back();
  void wheel(Vec2 at, float notches) { app_.stage.wheel({at, notches}); }
  void suspend() { app_.stage.suspend(); }
  void resume() { app_.stage.resume(); }
  void quit() { app_.stage.quit(); }

  /// The objects of the current scene in drawing order; valid until the next tick.
  std::vector<Node*> objects() const;
  /// Those that answer to the word.
  std::vector<Node*> findAll(std::string_view word) const;
  bool has(std::string_view word) const { return !findAll(word).empty(); }
  /// The first of them, which must be a T.
  template <class T = Node>
  T& find(std::string_view word) const {
    return dynamic_cast<T&>(first(word));
  }

  Output& output();
  /// How often the effect is in the output.
  int heard(Sound sound) const;

  /// Saves the screen as a PNG.
  void shot(const std::filesystem::path& file);
  /// Saves the level's Map as a PNG.
  void map(const std::filesystem::path& file, Stretch stretch = {});

 private:
  struct Graphics;

  Vec2 remember(int finger, Vec2 at) { return fingers_[finger] = at; }
  Node& first(std::string_view word) const;
  void savePng(const DrawList& list, Size pixels, const std::filesystem::path& file);

  Size screen_;
  TemporaryDirectory scratch_;
  std::unique_ptr<Graphics> graphics_;
  Recorder recorder_;
  const Paths paths_;
  App app_;
  std::map<int, Vec2> fingers_;  ///< Where each was last.
};

/// Whether the word is the object's `id`, `name` or `type`.
bool answersTo(const Node& object, std::string_view word);

Vec2 centreOnScreen(const Node& object);

}  // namespace pellmire
