/*
 * Plays each routed level with every combination of built and unbuilt bridges, and checks that its
 * monsters walk from the hatch to the camp along the ways then open. For each combination a
 * changed copy of the level's file goes into a temporary directory, and a game started from it
 * runs to its end while a Walker for each monster records its trail. Verdict then holds the trails
 * against the open ways and notes which kinds took which. At the end the level is played once more
 * from its own file, with nobody defending it.
 */
#include "tests/levels/routes.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "core/objects/furniture.h"
#include "tests/game_at.h"
#include "tests/levels/trail.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

// So many that arrivals do not end the level early, which lets the lives lost be counted as
// arrivals afterwards.
constexpr int plentyOfLives = 999;
/// Ticks; the longest level is over in half as many.
constexpr int longestLevel = 20'000;

struct RoutedLevel {
  std::string scene;
  std::vector<Way> ways;

  // GoogleTest finds this by the argument's type and names the scene in its messages.
  friend void PrintTo(const RoutedLevel& level, std::ostream* out) { *out << level.scene; }
};

std::vector<RoutedLevel> levelsOf(int world, const std::vector<Route>& routes) {
  std::vector<RoutedLevel> levels;
  for (const Route& route : routes) {
    levels.push_back({sceneName({Mode::defense, world, route.level}), route.ways});
  }
  return levels;
}

/// Which of a level's bridges are built: bit 0 stands for the first.
struct Bridges {
  unsigned bits = 0;

  // Numbers start at 1: with bits 0b10, number 2 is shifted by one and gives 1, built, while
  // number 1 gives 0.
  bool built(int number) const { return (bits >> (number - 1) & 1) != 0; }
  // A way that names no bridges is open in every combination, since both tests hold for an empty
  // list.
  bool open(const Way& way) const {
    const auto isBuilt = [this](int number) { return built(number); };
    return std::ranges::all_of(way.built, isBuilt) && std::ranges::none_of(way.unbuilt, isBuilt);
  }
};

/// Copies a level's file, with a camp that can take every monster and with the bridges as given.
void copyLevel(const std::filesystem::path& from, const std::filesystem::path& to,
               Bridges bridges) {
  const std::regex alpha("alpha=[0-9.]+");
  std::filesystem::create_directories(to.parent_path());
  std::ifstream original(from);
  std::ofstream copy(to);
  int bridge = 0;
  for (std::string line; std::getline(original, line);) {
    if (line.starts_with("lifeEXIT")) line = fmt::format("lifeEXIT = {}", plentyOfLives);
    if (line.starts_with("bridge")) {
      // The count goes up before it is used, so the first bridge line is number 1, as in Way. Each
      // such line counts, in the order of the file.
      line = std::regex_replace(line, alpha, bridges.built(++bridge) ? "alpha=1" : "alpha=0.5");
    }
    copy << line << '\n';
  }
}

struct Walker {
  // Empty once the monster is gone, which is how watchMonsters learns that its walk has ended.
  Handle<Monster> monster;
  Kind kind;
  bool summoned;
  Trail trail;
  std::string_view fate{};  ///< Empty while it walks.
};

constexpr std::string_view arrives = "arrives";

/// Lets the level run to its end, and follows every monster that appears in it.
std::vector<Walker> watchMonsters(Driver& game) {
  const Level& level = game.level();
  const Record& scene = level.scene;
  std::vector<Walker> walkers;
  for (int tick = 0; tick < longestLevel && level.running(); ++tick) {
    // Both are read before the tick, so that their change tells what happened during it.
    const int money = scene.GAVNO;
    const int toCome = scene.MonsterNUM;
    game.wait();

    // How many of this tick's newcomers came out of the hatch; the rest were summoned. If
    // MonsterNUM falls from 5 to 4 while two monsters appear, the first found counts as hatched
    // and the second as summoned.
    int hatched = toCome - scene.MonsterNUM;
    for (Node* object : level.MonsterGroup->children()) {
      const auto isIt = [&](const Walker& walker) { return walker.monster.get() == object; };
      if (std::ranges::any_of(walkers, isIt)) continue;
      Monster& monster = object->as<Monster>();
      walkers.push_back({monster, monster.kind.kind, hatched-- <= 0, Trail(level.bounds().height)});
    }
    for (Walker& walker : walkers) {
      if (walker.monster) {
        walker.trail.follow(*walker.monster);
      } else if (walker.fate.empty()) {
        walker.fate = scene.GAVNO == money ? arrives : "is killed";  // only a death pays
      }
    }
  }
  return walkers;
}

/// Judges the walkers of one run against the ways that are open in it.
class Verdict {
 public:
  explicit Verdict(std::vector<Way> openWays) : ways_(std::move(openWays)) {}

  void judge(const Walker& walker) {
    // Its fate is still empty when the level, or the time allowed for it, has run out.
    if (walker.fate.empty()) return blame(walker, "is stuck or goes round in circles");
    if (walker.fate != arrives) return blame(walker, walker.fate);
    if (walker.summoned) return;  // it has joined the route somewhere along it

    // The entry is made even if the monster then strays, so expectEveryWayTaken asks about each
    // kind that arrived from the hatch.
    std::set<std::string_view>& taken = waysTaken_[walker.kind];
    std::string strays;
    for (const Way& way : ways_) {
      const std::optional<std::string> stray = walker.trail.strayFrom(way);
      // The first way that fits is the one counted, even if a later one would fit as well.
      if (!stray) return void(taken.insert(way.name));
      strays += fmt::format("{} on {}; ", *stray, way.name);
    }
    blame(walker, strays + "but arrives");
  }

  void expectEveryWayTaken() const {
    for (const auto& [kind, taken] : waysTaken_) {
      for (const Way& way : ways_) {
        // A kind already blamed is let off here, as its failure has been reported and would also
        // explain a way not taken.
        EXPECT_TRUE(taken.contains(way.name) || blamed_.contains(kind))
            << "no " << toText(kind) << " takes " << way.name;
      }
    }
  }

 private:
  /// Only the first of each kind, since the others mostly go wrong alike.
  void blame(const Walker& walker, std::string_view fault) {
    if (!blamed_.insert(walker.kind).second) return;
    ADD_FAILURE() << (walker.summoned ? "a summoned " : "a ") << toText(walker.kind) << ' ' << fault
                  << "\n  its feet: " << walker.trail.describe();
  }

  std::vector<Way> ways_;
  std::map<Kind, std::set<std::string_view>> waysTaken_;
  std::set<Kind> blamed_;
};

/// Markers act on every second tick, paused or not, so a pause of one tick gives another game.
void pauseFor(Driver& game, int ticks) {
  game.tapOn("btnPause");
  game.wait(ticks);
  game.tapOn("btnPause");
}

void expectAllArrive(const RoutedLevel& level, const std::filesystem::path& shipped,
                     Bridges bridges, int pause) {
  SCOPED_TRACE(fmt::format("bridges built (the first on the right): {:b}; ticks paused: {}",
                           bridges.bits, pause));
  // Declared before the game, so that it outlives it.
  const TemporaryDirectory levels;
  const std::string file = "defence/" + level.scene + ".level";
  copyLevel(shipped / file, levels.path() / file, bridges);
  GameAt game(level.scene, {.levels = levels.path()});
  const Record& scene = game.level().scene;
  // Has to be read before the start, because the number falls as monsters hatch.
  const int listed = scene.MonsterNUM;
  startLevel(game);
  pauseFor(game, pause);
  const std::vector<Walker> walkers = watchMonsters(game);

  std::vector<Way> ways = level.ways;
  std::erase_if(ways, [&](const Way& way) { return !bridges.open(way); });
  Verdict verdict(ways);
  for (const Walker& walker : walkers) verdict.judge(walker);
  verdict.expectEveryWayTaken();
  EXPECT_EQ(std::ranges::count(walkers, false, &Walker::summoned), listed);
  // Each arrival costs one life, so 12 monsters have to leave 987 of the 999.
  EXPECT_EQ(plentyOfLives - scene.lifeEXIT, std::ssize(walkers)) << "lives lost, and monsters";
}

using Routes = testing::TestWithParam<RoutedLevel>;

TEST_P(Routes, LeadEveryMonsterIntoTheCamp) {
  GameAt game(GetParam().scene);
  // Three bridges give 8 combinations, and with the two pauses 16 games.
  const unsigned combinations = 1U << game.findAll("bridge").size();
  for (unsigned bits = 0; bits < combinations; ++bits) {
    for (const int pause : {0, 1})
      expectAllArrive(GetParam(), game.app().paths.levels, {bits}, pause);
  }

  startLevel(game);
  const Record& scene = game.level().scene;
  game.until([&] { return scene.PAUSE == Play::over; }, longestLevel);
  EXPECT_LE(scene.lifeEXIT, 0) << "left alone, the level has to be lost";
}

INSTANTIATE_TEST_SUITE_P(World1, Routes, testing::ValuesIn(levelsOf(1, routesOfWorld1())));
INSTANTIATE_TEST_SUITE_P(World2, Routes, testing::ValuesIn(levelsOf(2, routesOfWorld2())));

}  // namespace
}  // namespace pellmire
