/*
 * Ends a level: `fadeToEnd` stops play and raises a veil, then hands over to `LevelEnd` for a
 * defence level or `LevelEndRunner` for a course. Both save the result first and then run a chain
 * of tweens in which the end of one starts the next: rays, title, the salute or the flying stars,
 * and last the buttons. The closures outlive the functions that make them, so they copy the cup,
 * the stars and the flights.
 */
#include "core/windows/end_window.h"

#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

#include "core/objects/options.h"
#include "core/windows/celebration.h"

namespace pellmire {
namespace {

using Then = std::function<void()>;

std::array<Node*, 3> buttonsOf(const Level& level) {
  return {level.btnNext.get(), level.btnRestart.get(), level.btnMenu.get()};
}

/// Hides the level behind turning rays.
void raiseCurtain(Level& level, Vec2 centre, Sound fanfare, Then then) {
  Image& rays = newRays(level, centre);
  rays.alpha = 0.1f;
  rays.toBack();
  // Sent back after the rays, so the veil lies behind them and they turn in front of it.
  level.rectPause->toBack();
  level.levelBox->visible = false;
  // Silence comes first, or it would cut off the fanfare too.
  level.sounds.stopAll();
  level.sounds.play(fanfare);
  level.schedule.tween(
      rays, {.time = 800, .rotation = 180, .alpha = 0.4f, .onComplete = std::move(then)});
}

/// Brings the title in, and makes the buttons ready for `showButtons`.
void showTitle(Level& level, bool won, Then then = {}) {
  for (Node* button : buttonsOf(level)) {
    button->visible = true;
    button->alpha = 0;
    button->setScale(0.1f);
    // A relative shift that `showButtons` doesn't take back, so the title must be shown once per
    // ending.
    button->y += 50;
  }
  const Translate& translate = level.app.translate;
  Text& title = *level.TextLevel;
  title.setText(won ? fmt::format("{} {} {}", translate(Txt::txtLevel), level.scene.LEVEL,
                                  translate(Txt::txtComplete))
                    : translate(Txt::txtTryAgain));
  title.visible = true;
  title.alpha = 0;
  title.setScale(2);
  level.schedule.tween(title, {.time = 300, .scale = 1, .alpha = 1, .onComplete = std::move(then)});
}

void showButtons(Level& level) {
  for (Node* button : buttonsOf(level))
    level.schedule.tween(*button, {.time = 800, .scale = 1, .alpha = 1});
}

Cup grade(const Record& scene) {
  // Of 10 lives, 10 earn gold, 6 to 9 silver, 1 to 5 bronze, and none the lost cup.
  if (scene.lifeEXIT == scene.MAXlifeEXIT) return Cup::gold;
  if (2 * scene.lifeEXIT > scene.MAXlifeEXIT) return Cup::silver;
  return scene.lifeEXIT > 0 ? Cup::bronze : Cup::lost;
}

void celebrate(Level& level, Cup cup) {
  if (isWon(cup)) {
    newStarSalut(level, level.Kubok->position());
    newConfetti(level);
  } else {
    newDroppingSalut(level, level.Kubok->position());
  }
  showButtons(level);
}

/// A course's three stars: for the finish, for every pile and for every coin.
struct StarSlot {
  Vec2 at;
  float rotation;
  Strip icon;
  // How far below the star's centre the icon sits.
  float iconDrop;
  float iconScale;
  float iconRotation = 0;
};

// Slots, earned stars and starting points share this order, so index 1 means the piles in all of
// them.
constexpr auto starSlots = std::to_array<StarSlot>({
    {CENTRE + Vec2{-160, -20}, -20, FlagSet, 130, 0.6f, -20},
    {CENTRE + Vec2{0, -50}, 0, still(imageSheetObjects::dropping), 160, 1.5f},
    {CENTRE + Vec2{160, -20}, 20, CoinSet, 130, 0.4f},
});

using Stars = std::array<bool, starSlots.size()>;

/// A gold star and the slot that it is to fill.
struct Flight {
  Handle<> star;
  Vec2 goal;
};

Sprite& newLevelEndStar(Level& level, std::size_t slot, Vec2 at, bool gold) {
  auto& star = newObject<Sprite>(level, *level.windowMenu, Name::Star, nightTint::none,
                                 LevelEndStarSet, at, gold ? 2 : 1);
  // The first slot's stars are LevelEndStarDark1, on frame 1, and LevelEndStar1, on frame 2.
  star.id = fmt::format("LevelEndStar{}{}", gold ? "" : "Dark", slot + 1);
  star.rotation = starSlots[slot].rotation;
  star.alpha = 0.1f;
  return star;
}

void showEmptySlot(Level& level, std::size_t index) {
  const StarSlot& slot = starSlots[index];
  level.schedule.tween(newLevelEndStar(level, index, slot.at, false), {.time = 800, .alpha = 1});
  Sprite& icon = level.windowMenu->add<Sprite>(slot.icon, slot.at + Vec2{0, slot.iconDrop});
  icon.setScale(slot.iconScale);
  icon.rotation = slot.iconRotation;
  icon.alpha = 0.1f;
  level.schedule.tween(icon, {.time = 800, .alpha = 1});
}

/// Makes all the gold stars beyond the screen's edges, and returns those that have been earned.
std::vector<Flight> placeGoldStars(Level& level, const Stars& earned) {
  const Screen& screen = level.screen;
  const std::array starts{Vec2{screen.LEFT - 160, CENTRE.y - 50}, Vec2{CENTRE.x, screen.TOP - 160},
                          Vec2{screen.RIGHT + 160, CENTRE.y - 50}};
  std::vector<Flight> flights;
  for (std::size_t slot = 0; slot < starts.size(); ++slot) {
    Sprite& star = newLevelEndStar(level, slot, starts[slot], true);
    star.setScale(2);
    // A star not earned stays where it is, out of sight.
    if (earned[slot]) flights.push_back({star, starSlots[slot].at});
  }
  return flights;
}

/// Flies the stars in one after another, from number `next` on.
void flyStars(Level& level, const std::vector<Flight>& flights, std::size_t next = 0) {
  // The finish is always earned, so at least one star has landed by now; confetti needs all three.
  if (next == flights.size()) {
    if (flights.size() == starSlots.size()) newConfetti(level);
    return showButtons(level);
  }
  const auto& [star, goal] = flights[next];
  // Copies the flights, because the caller's list is gone by the time the star lands a second
  // later.
  const auto arrive = [&level, flights, next] {
    level.sounds.play(Sound::sndEndStar);
    newStarSalut(level, flights[next].goal);
    flyStars(level, flights, next + 1);
  };
  level.schedule.tween(
      *star,
      {.time = 1000, .x = goal.x, .y = goal.y, .scale = 1, .alpha = 1, .onComplete = arrive});
}

}  // namespace

void fadeToEnd(Level& level, void (*showResult)(Level&)) {
  level.scene.PAUSE = Play::over;
  level.UI->visible = false;
  // The level can end in the very tick in which the player has opened the pause window.
  level.physics.paused = false;
  level.window->visible = level.ImagePause->visible = level.TextLevel->visible = false;
  for (Node* button : buttonsOf(level)) button->visible = false;

  Rectangle& veil = *level.rectPause;
  veil.visible = true;
  veil.alpha = 0;
  veil.gradient = {{255, 100, 0}, {255, 255, 0}};
  // The result waits for the full veil, so the change from level to window happens out of sight.
  level.schedule.tween(
      veil, {.time = 800, .alpha = 1, .onComplete = [&level, showResult] { showResult(level); }});
}

void LevelEnd(Level& level) {
  const Record& scene = level.scene;
  const Cup cup = grade(scene);
  // Saved before the first tween, so the record doesn't hang on the animation playing out.
  level.app.saved.saveResult({scene.WORLD, scene.LEVEL, cup, scene.counters});

  Sprite& trophy = *level.Kubok;
  // The cup's number doubles as the trophy's frame.
  trophy.setFrame(static_cast<int>(cup));
  trophy.visible = true;
  trophy.setScale(0.1f);
  level.schedule.tween(trophy, {.time = 800, .scale = 1.5f});
  raiseCurtain(
      level, trophy.position(), isWon(cup) ? Sound::sndLevelComplete : Sound::sndLevelLose,
      [&level, cup] { showTitle(level, isWon(cup), [&level, cup] { celebrate(level, cup); }); });
}

void LevelEndRunner(Level& level) {
  const Record& scene = level.scene;
  // A course without piles or coins earns those stars too, as 0 >= 0 holds. With all of 5 piles
  // and 2 of 3 coins the result is 2 stars.
  const Stars earned{true, scene.countKAKA >= scene.AllKAKA, scene.countMEDAL >= scene.AllMEDAL};
  level.app.saved.saveStars(scene.MONSTER_NUM, scene.LEVEL,
                            static_cast<int>(std::ranges::count(earned, true)));

  // Made before the curtain sends the rays to the back, and fading in along with them over the
  // same 800 ms.
  for (std::size_t slot = 0; slot < starSlots.size(); ++slot) showEmptySlot(level, slot);
  raiseCurtain(level, CENTRE - Vec2{0, 50}, Sound::sndLevelComplete, [&level, earned] {
    // No follow-up is passed, so the first star sets off while the title is still fading in.
    showTitle(level, true);
    flyStars(level, placeGoldStars(level, earned));
  });
}

}  // namespace pellmire
