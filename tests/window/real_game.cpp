#include "tests/window/real_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace pellmire {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using engine::Bitmap;
using engine::Pixel;

constexpr engine::PixelSize displaySize{600, 480};
/// The shape of the twin's screen, on which the screen geometry is set, and room on the display.
constexpr const char* windowSize = " --size 600x400";
constexpr auto pollInterval = 30ms;
constexpr auto patience = 3min;
/// Long enough for the loading scene and any opening.
constexpr int ticksToRest = 400;

bool alike(Pixel a, Pixel b) {
  return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 30;
}

/// Whether, in the pixels that tell the two apart, `screen` is mostly `wanted` and hardly `other`.
/// The rest is room for animation and for the clouds, which are placed at random.
bool shows(const Bitmap& screen, const Bitmap& wanted, const Bitmap& other) {
  int telling = 0;
  int agreeing = 0;
  int opposing = 0;
  for (std::size_t i = 0; i < screen.pixels().size(); ++i) {
    if (alike(wanted.pixels()[i], other.pixels()[i])) continue;
    ++telling;
    if (alike(screen.pixels()[i], wanted.pixels()[i])) ++agreeing;
    if (alike(screen.pixels()[i], other.pixels()[i])) ++opposing;
  }
  if (telling == 0) throw std::runtime_error("the step changes nothing on the twin's screen");
  return agreeing > telling / 2 && agreeing > 2 * opposing;
}

/// Whether `holds` is true of the display for longer than any scene change lasts, however slowly
/// the game runs: through enough different frames, or while the picture stands still.
bool steadily(const VirtualDisplay& display, const std::function<bool(const Bitmap&)>& holds) {
  constexpr int enoughFrames = 20;
  constexpr auto standstill = 2s;
  Bitmap last(0, 0);
  Clock::time_point changed;
  for (int frames = 0; frames < enoughFrames; std::this_thread::sleep_for(pollInterval)) {
    Bitmap screen = display.grab();
    if (std::ranges::equal(screen.pixels(), last.pixels())) {
      if (Clock::now() > changed + standstill) break;
      continue;
    }
    if (!holds(screen)) return false;
    last = std::move(screen);
    changed = Clock::now();
    ++frames;
  }
  return true;
}

std::filesystem::path copyOf(const std::filesystem::path& save, const std::filesystem::path& to) {
  if (!save.empty()) copy(save, to);
  return to;
}

}  // namespace

std::string gameCommand(const std::filesystem::path& documents) {
  // The graphics driver and D-Bus keep a few blocks until the end.
  return fmt::format("env LSAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '{}' --documents '{}'",
                     PELLMIRE_PROGRAM, documents.string());
}

RealGame::RealGame(const std::filesystem::path& save)
    : twin_({.documents = copyOf(save, documents_.path() / "twin")}),
      display_(displaySize),
      process_(display_.on(gameCommand(copyOf(save, documents())) + windowSize + " 2>&1")) {
  display_.xdotool(
      fmt::format("search --sync --onlyvisible --name Pellmire windowmove 0 0 windowsize {} {}",
                  displaySize.width, displaySize.height));
  focus();
}

void RealGame::focus() const { display_.xdotool("search --name Pellmire windowfocus"); }

void RealGame::step(const std::string& input, const std::function<void()>& onTwin, Change change) {
  const Bitmap before = twinsScreen();
  onTwin();
  Bitmap after = twinsScreen();

  const auto changed = [&](const Bitmap& screen) { return shows(screen, after, before); };
  const auto unchanged = [&](const Bitmap& screen) { return shows(screen, before, after); };
  const bool fleeting = change == Change::fleeting;

  bool due = true;
  for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
    if (due && !input.empty()) display_.xdotool(input);
    std::this_thread::sleep_for(pollInterval);
    if (fleeting ? changed(display_.grab()) : steadily(display_, changed)) return;
    due = fleeting || steadily(display_, unchanged);
  }
  after.savePng("window-expected.png");
  display_.grab().savePng("window-seen.png");
  throw std::runtime_error(fmt::format(
      "after \"{}\" in {}, window-seen.png is not window-expected.png", input, twin_.scene()));
}

std::string RealGame::pointAt(Vec2 position) {
  const Vec2 pixel = engine::fitting({0, 0, WIDTH, HEIGHT}, displaySize)(position);
  return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y);
}

void RealGame::click(std::string_view id) {
  const Vec2 centre = centreOnScreen(twin_.find(id));
  step(pointAt(centre) + " click 1", [&] {
    twin_.tap(centre);
    twin_.wait(ticksToRest);
  });
}

Bitmap RealGame::twinsScreen() {
  DrawList list;
  twin_.app().stage.draw(list);
  return snapshot_.draw(list, displaySize.width, displaySize.height);
}

}  // namespace pellmire
