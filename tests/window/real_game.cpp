#include "tests/window/real_game.h"

#include <fmt/core.h>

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
constexpr auto pollInterval = 50ms;
constexpr auto timeToReact = 2s;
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
      process_(
          display_.on(gameCommand(copyOf(save, documents_.path() / "real")) + " --size 960x640")) {
  display_.xdotool(
      fmt::format("search --sync --onlyvisible --name Pellmire windowmove 0 0 windowsize {} {}",
                  displaySize.width, displaySize.height));
  focus();
}

void RealGame::focus() const { display_.xdotool("search --name Pellmire windowfocus"); }

void RealGame::step(const std::string& input, const std::function<void()>& onTwin, Repeat repeat) {
  const Bitmap before = twinsScreen();
  onTwin();
  Bitmap after = twinsScreen();

  Clock::time_point sent;
  const auto send = [&] {
    if (!input.empty()) display_.xdotool(input);
    sent = Clock::now();
  };
  send();
  for (const auto deadline = sent + patience; Clock::now() < deadline;) {
    std::this_thread::sleep_for(pollInterval);
    const Bitmap screen = display_.grab();
    if (shows(screen, after, before)) return;
    const bool overdue = Clock::now() > sent + timeToReact;
    if (repeat == Repeat::always || (overdue && shows(screen, before, after))) send();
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
