/*
 * Plays one course with a plan of presses and keeps a running account of how it goes. The
 * constructor opens the level and gets it under way. Each step then sends the changes in the
 * controls, lets one tick pass, has follow update now_ from the runner and has judge decide its
 * fate. follow must come before judge, which relies on the new position, progress and number of
 * turns.
 */
#include "tools/solver/attempt.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/objects/furniture.h"

namespace pellmire::solver {
namespace {

/// Ticks without progress after which the runner counts as blocked.
constexpr int patience = 75;

// Lets the constructor open the course while it initialises its members, as the level must be open
// before a reference to it can be bound.
Level& opened(Driver& driver, const std::string& course) {
  driver.open(course);
  return driver.level();
}

/// Whether the camp is behind the runner, and no arrow ahead that would turn it round.
bool runsAway(const Level& level, const Monster& runner) {
  const auto ahead = [&](const Node& object) {
    // The distance is positive towards where the runner faces, with half the camp's width to
    // spare. For a width of 80, a runner facing right at 530 still has a camp at 500 ahead, as -30
    // is more than -40; at 550 it has not.
    return (object.x - runner.x) * runner.facing() > -level.Exit->size.width / 2;
  };
  if (ahead(*level.Exit)) return false;
  const Name back = runner.facing() > 0 ? Name::left : Name::right;
  return std::ranges::none_of(level.ArrowGroup->children(), [&](const Node* arrow) {
    return arrow->name == back && ahead(*arrow);
  });
}

Thing nearestHazard(const Level& level, Vec2 place) {
  constexpr std::array hazards{Name::piki, Name::koluchka, Name::BadBird, Name::boom,
                               Name::explode};
  Thing nearest;
  // A hazard 200 or more away is not blamed, and the result then stays as it was made by default.
  float least = 200;
  for (const Handle<Group>& layer : {level.ObjectsGroup, level.EffectsGroup}) {
    layer->forEach([&](const Node& object) {
      const float away = distance(object.position(), place);
      if (away >= least || std::ranges::count(hazards, nameOf(object)) == 0) return;
      least = away;
      nearest = {nameOf(object), object.position()};
    });
  }
  return nearest;
}

/// The game lives in the time machine's memory, which no other thread may touch.
DriverOptions withoutThreads(DriverOptions options) {
  options.startSaves = [](const std::function<void()>&) -> std::thread {
    throw std::runtime_error("the course solver plays on one thread");
  };
  return options;
}

}  // namespace

std::string describe(const Moment& moment) {
  // Indexed by the fate's number, so the order must be that of the Fate enumerators.
  constexpr std::array fates{"running",
                             "finished",
                             "killed",
                             "missed",
                             "blocked",
                             "running the wrong way",
                             "jumping off nothing",
                             "off its path"};
  std::string text = fates[static_cast<std::size_t>(moment.fate)];
  if (const auto [name, at] = moment.culprit; name != Name::none) {
    text += fmt::format(" [{} at {:.0f}, {:.0f}]", toText(name), at.x, at.y);
  }
  return text +
         fmt::format(", runner at {:.0f}, {:.0f}, tick {}", moment.at.x, moment.at.y, moment.tick);
}

Attempt::Attempt(const std::string& course, const DriverOptions& options)
    : driver_(withoutThreads(options)),
      level_(opened(driver_, course)),
      collectables_(level_),
      now_{.at = level_.Vihod->position()},
      facing_(level_.Vihod->xScale),
      farthestX_(now_.at.x) {
  // These ticks are not counted in now_.tick, so a plan's ticks start after the tap.
  driver_.wait(settlingTicks);
  driver_.tap(CENTRE);
}

const Moment& Attempt::step(const Plan& plan, const Demands& demands) {
  for (const Control control : allControls) {
    const bool wanted = holds(plan, control, now_.tick);
    // Only changes are sent, and before the tick, so that they take effect in it.
    if (wanted != now_.held(control)) touch(control, wanted, demands.fairPlay);
  }
  driver_.wait();
  ++now_.tick;
  if (const Monster* runner = level_.scene.MONSTER.get()) {
    // Kept because follow overwrites the position, and judge needs both ends of the tick's
    // movement to tell which items were passed.
    const float fromX = now_.at.x;
    follow(*runner);
    judge(*runner, fromX, demands);
  }
  return now_;
}

const Moment& Attempt::play(const Plan& plan, const Demands& demands) {
  while (running()) step(plan, demands);
  return now_;
}

void Attempt::touch(Control control, bool down, bool fairPlay) {
  const int finger = static_cast<int>(control);
  const Vec2 button = controlPosition(level_.screen, control);
  // Flipping the bit is enough, because step calls this only when the control's state has to
  // change. Control 2 flips the bit worth 4.
  now_.buttons ^= 1u << finger;
  if (!down) return driver_.up(finger, button);

  const Monster* runner = level_.scene.MONSTER.get();
  const bool takesOff = Press{control}.steers() && runner && runner->status == Status::stoit;
  // The runner's status alone would allow a take-off here, but fair play also asks for the
  // stricter `grounded` that follow worked out on the tick before.
  if (fairPlay && takesOff && !now_.grounded) now_.fate = Fate::glitched;
  driver_.down(finger, button);
}

void Attempt::follow(const Monster& runner) {
  // Multiplied by the gravity so that the sign means the same when it is reversed: -100 under a
  // scale of -1 becomes 100.
  now_.fallSpeed = runner.body()->velocity().y * runner.gravityScale();
  // Compares with the last tick's height and fall speed, so it must come before both are
  // overwritten below. Being slow for a single tick does not count as standing.
  now_.grounded = runner.status == Status::stoit && std::abs(now_.fallSpeed) < 30 &&
                  std::abs(runner.y - now_.at.y) < 3 && std::abs(lastFallSpeed_) < 30;
  lastFallSpeed_ = now_.fallSpeed;
  now_.upsideDown = runner.gravityScale() < 0;
  now_.at = runner.position();
  // Must come before the gain is measured, since turning restarts farthestX_ at the runner's
  // place.
  if (runner.facing() != facing_) turn(runner);

  // Counted in the direction of running: facing left, from 300 to 296 is a gain of 4. Less than 1
  // leaves farthestX_ alone, so that small steps add up until they count.
  const float gain = (runner.x - farthestX_) * facing_;
  if (gain >= 1) {
    now_.progress += gain;
    farthestX_ = runner.x;
    lastGain_ = now_.tick;
  }
  if (now_.grounded) now_.foothold = now_.progress;
}

void Attempt::turn(const Monster& runner) {
  const auto here = [&](Vec2 point) { return distance(point, runner.position()) < 100; };
  // Turning twice within 100 of the same place is taken as running in circles. The present place
  // is added after the test, or it would match itself.
  if (std::ranges::any_of(turningPoints_, here)) now_.fate = Fate::lost;
  turningPoints_.push_back(runner.position());
  facing_ = runner.facing();
  farthestX_ = runner.x;
  ++now_.turns;
}

// The first case that applies decides, so reaching the camp comes before death. If none applies, a
// fate set earlier in the tick by touch or turn stands.
void Attempt::judge(const Monster& runner, float fromX, const Demands& demands) {
  if (runner.exit) {
    now_.fate = Fate::finished;
    if (demands.collect) miss(collectables_.remaining(), demands.waivers);
  } else if (runner.health <= 0) {
    now_.fate = Fate::killed;
    now_.culprit = nearestHazard(level_, now_.at);
  } else if (now_.tick - lastGain_ > patience) {
    now_.fate = Fate::blocked;
  } else if (runsAway(level_, runner)) {
    now_.fate = Fate::lost;
  } else if (demands.collect) {
    miss(collectables_.passedBy(runner, fromX), demands.waivers);
    for (const Appointment& appointment : demands.appointments) keep(appointment);
  }
}

void Attempt::keep(const Appointment& appointment) {
  if (now_.turns == appointment.turns) return;
  const bool waiting = std::ranges::count(uncollected(), appointment.at, &Thing::at) > 0;
  const bool due = now_.turns > appointment.turns;
  // Before the appointed stretch the item must still be there, and after it it must be gone. For
  // an appointment at 2 turns, an item gone at 1 turn or left at 3 means straying; during the
  // stretch itself either will do.
  if (waiting == due) now_.fate = Fate::strayed;
}

/// At the camp any waiver for the item will do.
void Attempt::miss(const std::vector<Thing>& items, const std::vector<Waiver>& waivers) {
  // Read before the loop, because the first item without an excuse changes the fate.
  const bool atCamp = now_.fate == Fate::finished;
  for (const Thing& item : items) {
    const auto excuses = [&](const Waiver& waiver) {
      // On the way, a waiver holds only for the stretch with its number of turns.
      return waiver.at == item.at && (atCamp || waiver.turns == now_.turns);
    };
    if (std::ranges::any_of(waivers, excuses)) continue;
    now_.fate = Fate::missed;
    now_.culprit = item;
  }
}

}  // namespace pellmire::solver
