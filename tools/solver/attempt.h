#pragma once

#include <limits>
#include <string>
#include <vector>

#include "tools/driver/driver.h"
#include "tools/solver/collectables.h"
#include "tools/solver/plan.h"

namespace pellmire::solver {

/// Ticks between a course's opening and the tap on the start button, in which loose things settle.
constexpr int settlingTicks = 45;
constexpr int forEver = std::numeric_limits<int>::max() / 2;

enum class Fate { running, finished, killed, missed, blocked, lost, glitched, strayed };

/// How an attempt stands after a tick.
struct Moment {
  int tick = 0;
  Fate fate = Fate::running;
  Thing culprit;       ///< What killed the runner, or what it missed.
  float progress = 0;  ///< The distance run, whichever way.
  float foothold = 0;  ///< The progress at which it was last grounded.
  int turns = 0;
  Vec2 at;
  float fallSpeed = 0;    ///< Units a second, the way its gravity pulls.
  bool grounded = false;  ///< It has truly been standing, not just brushing a wall.
  bool upsideDown = false;
  unsigned buttons = 0;  ///< A bit for each control that was held during the tick.

  bool held(Control control) const { return buttons >> static_cast<int>(control) & 1; }
  bool failed() const { return fate != Fate::running && fate != Fate::finished; }
  /// The last tick at which all was well.
  int soundUntil() const { return failed() ? tick - 1 : tick; }
};

/// Tick after tick.
using Trail = std::vector<Moment>;

/// "killed [piki at 1200, 870], runner at 1166, 850, tick 130".
std::string describe(const Moment& moment);

/// Leave to pass a pile or coin after so many turns.
struct Waiver {
  Vec2 at;
  int turns = 0;

  friend bool operator==(const Waiver&, const Waiver&) = default;
};

/// A pile or coin that is to be taken after exactly so many turns. Where the course forks, a few of
/// these say which way to go.
struct Appointment {
  Vec2 at;
  int turns = 0;
};

/// What ends an attempt, besides death, a dead end and the camp.
struct Demands {
  bool collect = false;   ///< Passing a pile or coin.
  bool fairPlay = false;  ///< A jump or a flip with nothing underfoot.
  std::vector<Waiver> waivers;
  std::vector<Appointment> appointments;
};

/// One run through a course, played by touches and judged tick by tick.
class Attempt {
 public:
  /// Opens the course and taps the start button.
  explicit Attempt(const std::string& course, const DriverOptions& options = {});

  const Level& level() const { return level_; }
  const Moment& now() const { return now_; }
  bool running() const { return now_.fate == Fate::running; }
  std::vector<Thing> uncollected() const { return collectables_.remaining(); }
  bool canFlip() const { return canFlip_; }
  bool canPunch() const { return canPunch_; }

  /// Puts the fingers where the plan has them and runs one tick.
  const Moment& step(const Plan& plan, const Demands& demands);
  /// Steps until the attempt ends.
  const Moment& play(const Plan& plan, const Demands& demands = {});

 private:
  void touch(Control control, bool down, bool fairPlay);
  void follow(const Monster& runner);
  void turn(const Monster& runner);
  void judge(const Monster& runner, float fromX, const Demands& demands);
  void keep(const Appointment& appointment);
  void miss(const std::vector<Thing>& items, const std::vector<Waiver>& waivers);

  Driver driver_;
  Level& level_;
  Collectables collectables_;
  bool canFlip_ = driver_.has("btnGravity");
  bool canPunch_ = driver_.has("btnPunch");
  Moment now_;
  float lastFallSpeed_ = 0;
  float facing_;
  float farthestX_;   ///< Since the last turn.
  int lastGain_ = 0;  ///< The tick of the last progress.
  std::vector<Vec2> turningPoints_;
};

}  // namespace pellmire::solver
