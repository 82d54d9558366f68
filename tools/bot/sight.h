#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "core/objects/monster.h"
#include "tools/bot/display.h"

namespace pellmire {

struct Surroundings;

/// Units a tick that gravity adds each tick.
constexpr float fallPerTick = 2.2f;

/// A monster as the screen showed it, in the level's units: those of the level's opening, where a
/// unit of the game's content is drawn at its own size.
struct Sighting {
  int who;    ///< The eyes' own number for it, kept while they can follow it.
  int tick;   ///< When it was last on the screen; earlier than the sight's if it is out of view.
  int since;  ///< When the eyes began to follow it.
  const MonsterKind* kind;
  Vec2 position;
  Vec2 velocity;  ///< Units a tick, beyond its walk, as seen over the last few sights.
  Size size;
  float facing;
  float speed;  ///< Of its walk, as it was seen to walk over the last few sights.
  float gravityScale;
  float health;  ///< As its bar shows it; none once a bubble has it.
  bool frozen;
};

/// A little less than the monster's body covers, were it there.
Rect footprint(const Sighting& monster, Vec2 at);

/// Where something turns or throws the monsters that meet it there.
struct Spot {
  enum class Kind {
    turn,    ///< Monsters were seen to turn there.
    jump,    ///< Monsters were seen to leap from there.
    steers,  ///< A sign, a boxer or a gravity changer stands there.
  };
  Kind kind;
  Rect area;     ///< What a monster's footprint meets there.
  float facing;  ///< The way that those seen there went on; of a sign, none.
};

/// What the bot has taken in of the level by looking at it, kept for the rest of the level.
struct Memory {
  struct Camp {
    Vec2 at;
    float facing;
    float floor;  ///< The height of the ground that it stands on.
  };
  Rect bounds;  ///< Of the level, as its backdrop shows it.
  std::optional<Vec2> hatch;
  std::optional<Camp> camp;
  /// What carries a monster, as far as the screen has shown it; bridges apart.
  std::vector<Rect> terrain;
  std::vector<Spot> spots;
};

/// A weapon's button as the screen shows it.
struct WeaponSlot {
  Weapon weapon;
  Vec2 at;  ///< On the screen, in pixels.
  bool affordable;
};

/// What the screen showed after one tick: in the level's units where it is of the level, in the
/// window's pixels where it is of the screen.
struct Sight {
  int tick = 0;
  bool running = false;
  /// The level is over, or no longer on the screen.
  bool ended = false;
  /// Those on the screen, and those that have gone out of view but may still be where they went.
  std::vector<Sighting> monsters;
  int money = 0;
  /// The monsters still to come out of the hatch, once the panel has shown them.
  std::optional<int> toCome;
  std::vector<WeaponSlot> slots;
  Weapon weapon = Weapon::wm;
  Transform levelToScreen;    ///< To the window's pixels.
  Rect view;                  ///< What of the level the screen shows.
  std::vector<Rect> buttons;  ///< On the screen, where a touch would go to a button or a bubble.
  std::vector<Rect> bridges;  ///< What of each bridge that was seen built carries a monster.
  /// Each weapon in view that has been thrown or put down, and where it is.
  std::vector<std::pair<Weapon, Vec2>> weapons;
  /// Where to tap when the level stands still: a window's cross, or the pause button.
  std::optional<Vec2> resume;
  /// The cup, once the end window shows it with its buttons.
  std::optional<Cup> cup;
  /// What this sight shows of the level that no sight before it had shown.
  Memory learnt;

  const Sighting* find(int who) const;
  const WeaponSlot* slot(Weapon weapon) const;
  /// Whether a touch this near the point could go to a button.
  bool covered(Vec2 screenPoint, float margin = 0) const;
};

/// Looks at the screen after each tick, and hands on what it showed as late as a person would take
/// it in. It knows the monsters only from their pictures, follows each from one tick to the next,
/// and reads their health off their bars.
class Eyes {
 public:
  Eyes(Display& screen, int lag);
  Eyes(const Eyes&) = delete;
  Eyes& operator=(const Eyes&) = delete;

  /// Takes in the tick that has just passed.
  void look();
  /// What the bot knows of the level now, as late as the lag.
  const Sight& seen() const { return sights_.front(); }
  /// The tick that has just passed.
  int now() const { return tick_; }
  /// All that the sights taken in so far have shown of the level.
  const Memory& memory() const { return memory_; }

 private:
  Sight sightOf();
  /// The level's place on the screen, from its backdrop; false if the screen shows no level.
  bool placeLevel(const std::vector<Shown>& objects, Sight& sight);
  /// Gives each monster on the screen the number of the one it was, and keeps those out of view.
  /// Notes in the sight where one was seen to turn or leap.
  void follow(std::vector<Sighting>& onScreen, Sight& sight, const Surroundings& around);
  /// Its walk and flight, from where it was seen over the last few sights and now.
  void judgeMotion(Sighting& now, const Sighting& was, float pixel);
  /// Notes a place that was seen to turn or throw a monster, unless one like it is known.
  void note(Sight& sight, const Spot& spot);
  void takeIn(const Sight& sight);

  Display& display_;
  int lag_;
  int tick_ = 0;
  int nextWho_ = 0;
  std::vector<Sighting> known_;  ///< The last sighting of each monster followed.
  /// Where and when each monster followed was seen over the last few sights, newest last, since it
  /// last turned, froze or thawed.
  std::map<int, std::deque<std::pair<int, Vec2>>> tracks_;
  std::optional<Size> levelSize_;  ///< In units, as the opening showed the backdrop.
  Rect lastView_;                  ///< What of the level the screen showed at the tick before.
  std::optional<Vec2> hatch_;
  std::vector<std::pair<Vec2, bool>> bridges_;  ///< Each bridge seen, and whether it was built.
  std::vector<Rect> terrainSeen_;               ///< Shown by any sight yet, taken in or not.
  std::vector<Spot> spotsSeen_;
  std::optional<int> money_;  ///< As the panel last showed it.
  std::optional<int> toCome_;
  std::deque<Sight> sights_;
  Memory memory_;
};

}  // namespace pellmire
