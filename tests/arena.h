#pragma once

#include <fmt/core.h>

#include <fstream>
#include <functional>

#include "core/objects/monster.h"
#include "levels/level_file.h"
#include "tests/game_at.h"

namespace pellmire {

/// A levels directory that holds one file.
class FixtureLevel {
 public:
  /// `prepare` edits the saves before the game is launched on them.
  FixtureLevel(const std::string& name, const std::string& text,
               const std::function<void(const PreparedSave&)>& prepare = {}) {
    if (prepare) prepare(save);
    const auto file = levelPath({.levels = directory_.path()}, *placeNamed(name));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  PreparedSave save;

  DriverOptions options(Size screen = {WIDTH, HEIGHT}) const {
    return {.documents = save.path(), .levels = directory_.path(), .screen = screen};
  }

 private:
  TemporaryDirectory directory_;
};

inline std::string layoutText(const std::vector<Placement>& layout, Mode mode) {
  std::string text;
  for (const Placement& placement : layout) text += writePlacement(placement, mode);
  return text;
}

/// The top of the ground in both kinds of arena.
constexpr float groundY = 810;

struct ArenaOptions {
  std::string name = "level_1_7";
  std::string head;  ///< Lines that replace the usual ones.
  std::string monsters = "ZERO";
  std::vector<Placement> layout;
  Size screen{WIDTH, HEIGHT};
  std::function<void(const PreparedSave&)> prepare;  ///< Edits the saves before the launch.
};

/// A flat defence level that has been started. Its hatch is at the left and its camp at the right;
/// unless the head says otherwise, its first spawn tick is ten minutes away.
class Arena : public FixtureLevel, public GameAt {
 public:
  explicit Arena(const ArenaOptions& arena = {})
      : FixtureLevel(arena.name, levelText(arena), arena.prepare),
        GameAt(arena.name, options(arena.screen)) {
    until([this] { return !record.NO_MOVE_SCREEN && level().UI->visible; });
    tapOn("btnPause");
    wait(6);
  }

  Record& record = level().scene;

  /// Stands a monster on the ground.
  Handle<Monster> add(Kind kind, float x, float facing = 1) {
    const MonsterKind& row = monsterKind(kind);
    const float y = groundY - row.set.day.frameSize.height / 2 + row.inset.y;
    return newMONSTER(level(), kind,
                      {.x = x, .y = y, .xScale = facing, .group = level().MonsterGroup});
  }

  Vec2 onScreen(Vec2 point) const { return level().levelBox->toScreen()(point); }

  /// Chooses the weapon on the bar and taps that point of the level.
  void use(Weapon weapon, Vec2 at) {
    tapOn(fmt::format("btnWeapon{}", static_cast<int>(weapon)));
    tap(onScreen(at));
  }

  int count(std::string_view word) const { return static_cast<int>(findAll(word).size()); }

 private:
  static std::string levelText(const ArenaOptions& arena) {
    return fmt::format(
        "typeLevel = day\nwidth = 2400\nheight = 1000\ntimeSpawn = 600000\nlifeEXIT = 5\n"
        "GAVNO = 100\nslots = 5\nMonsters = {}\n{}\n{}{}",
        arena.monsters, arena.head,
        layoutText({{Name::vihod, 200, 600}, {Name::exit, 2100, 721, -1}}, Mode::defense),
        layoutText(arena.layout, Mode::defense));
  }
};

/// A flat course with every control, whose runner has just landed near x 400. The course's name
/// decides the kind: usually a mushroom.
class Track : public FixtureLevel, public GameAt {
 public:
  explicit Track(const std::vector<Placement>& layout = {}, const std::string& head = "",
                 const std::string& name = "runner_1_3")
      : FixtureLevel(name, levelText(layout, head)), GameAt(name, options()) {
    tapOn("btnPause");
    until([this] { return record.MONSTER && runner().status == Status::stoit; });
  }

  Record& record = level().scene;

  Monster& runner() const { return *record.MONSTER; }
  bool alive() const { return record.MONSTER && runner().status != Status::kill; }

  /// Returns whether the runner got there alive.
  bool runTo(float x) {
    until([&] { return !alive() || runner().x >= x; });
    return alive();
  }

  void hold(std::string_view button, int finger = 1) { down(finger, centreOf(button)); }
  void release(std::string_view button, int finger = 1) { up(finger, centreOf(button)); }

 private:
  static std::string levelText(const std::vector<Placement>& layout, const std::string& head) {
    return fmt::format(
        "typeLevel = day\nwidth = 4000\nheight = 1000\nzoom = 0.9\nPARACHUTE = true\n"
        "controls = gravity shield punch jump\n{}\n{}{}",
        head, layoutText({{Name::vihod, 200, 725}, {Name::exit, 3700, 721, -1}}, Mode::runner),
        layoutText(layout, Mode::runner));
  }
};

}  // namespace pellmire
