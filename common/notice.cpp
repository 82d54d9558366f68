#include "common/notice.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "common/screen.h"
#include "engine/shapes.h"

namespace pellmire {
namespace {

constexpr int fadeMilliseconds = 400;
constexpr int moveMilliseconds = 250;
/// Below a level's pause button, cross and counters.
constexpr float belowTopBar = 80;
/// The parchment lies a little above the middle of the picture, over the plate's shadow.
constexpr float pageMiddle = -1;
constexpr TextStyle textStyle{
    .size = Notice::textSize, .color = textBlue, .wrapWidth = Notice::lineWidth};
constexpr TextStyle detailStyle{
    .size = Notice::detailSize, .color = ink, .weight = Weight::regular};

/// A group that looks round every tick while it shows.
class Following : public Group {
 public:
  std::function<void()> follow;

  void advance() override {
    Group::advance();
    if (visible && follow) follow();
  }
};

Rect plateAround(float y) {
  const Size size = Notice::plateSize;
  return {WIDTH / 2 - size.width / 2, y - size.height / 2, size.width, size.height};
}

/// Whether something under `area` answers a touch by itself. What is as wide as the content takes
/// touches for the scene as a whole (the level, a window's backing, the carousel) and is no button.
bool holdsButton(const Group& group, const Rect& area) {
  bool found = false;
  group.forEach([&](Node& node) {
    if (found || !node.visible) return;
    if (node.onTouch || node.onTap) {
      const Rect onScreen = node.toScreen().around(node.area());
      found = onScreen.width < WIDTH && onScreen.overlaps(area);
    }
    if (const Group* inner = node.asGroup(); inner && !found) found = holdsButton(*inner, area);
  });
  return found;
}

/// The centre's height. The screens and the windows of a level keep the bottom edge free, so the
/// notice stands there; but where buttons lie along it, as the controls of play do, it stands
/// just below a level's top bar, over the play.
float placeFor(const Stage& stage) {
  const Rect& view = stage.view();
  const float bottom = view.bottom() - Notice::plateSize.height / 2;
  const Scene* scene = stage.director.current();
  if (!scene || !holdsButton(scene->view, plateAround(bottom))) return bottom;
  return view.top + belowTopBar + Notice::plateSize.height / 2;
}

}  // namespace

std::string shortened(Font& font, std::string_view line, float size, Weight weight, float width) {
  if (font.width(line, size, weight) <= width) return std::string(line);
  std::vector<std::size_t> starts;  // of each character
  for (std::size_t at = 0; at < line.size(); ++at) {
    if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) starts.push_back(at);
  }
  const std::size_t count = starts.size();
  // The first half of the kept characters, rounded up, and the last.
  const auto keeping = [&](std::size_t kept) {
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept / 2;
    const std::size_t headEnd = head < count ? starts[head] : line.size();
    const std::size_t tailStart = tail > 0 ? starts[count - tail] : line.size();
    return std::string(line.substr(0, headEnd)) + "…" + std::string(line.substr(tailStart));
  };
  std::size_t fits = 0;
  std::size_t fails = count;
  while (fails - fits > 1) {
    const std::size_t kept = (fits + fails) / 2;
    (font.width(keeping(kept), size, weight) <= width ? fits : fails) = kept;
  }
  return keeping(fits);
}

Notice::Notice(Stage& stage, Font& font) : stage_(stage), font_(font) {
  Following& window = stage.overlay.add<Following>();
  window.follow = [this] { follow(); };
  window_ = window;
  window_->id = "notice";
  window_->visible = false;
  window_->add<Image>(Notice::plate, plateSize).id = "noticePlate";
  text_ = window_->add<Text>(font, "", textStyle);
  text_->id = "noticeText";
  detail_ = window_->add<Text>(font, "", detailStyle);
  detail_->id = "noticeDetail";
}

void Notice::show(std::string_view text, std::string_view detail) {
  const Told told{std::string(text), std::string(detail)};
  if (standing_ == told || std::ranges::find(waiting_, told) != waiting_.end()) return;
  if (standing_) {
    waiting_.push_back(told);
  } else {
    stand(told);
  }
}

std::optional<std::string> Notice::text() const {
  if (!standing_) return std::nullopt;
  return standing_->text;
}

void Notice::stand(const Told& told) {
  standing_ = told;
  text_->setText(told.text);
  detail_->setText(
      shortened(font_, told.detail, detailStyle.size, detailStyle.weight, Notice::lineWidth));
  const float lines = text_->size.height + detail_->size.height;
  text_->y = pageMiddle + (text_->size.height - lines) / 2;
  detail_->y = pageMiddle + (lines - detail_->size.height) / 2;

  placeY_ = placeFor(stage_);
  window_->moveTo({WIDTH / 2, placeY_});
  window_->visible = true;
  window_->alpha = 0;
  stage_.schedule.cancelTweens(*window_);
  stage_.schedule.tween(*window_, {.time = fadeMilliseconds, .alpha = 1});
  timer_ = stage_.schedule.after(standMilliseconds, [this] {
    stage_.schedule.tween(*window_, {.time = fadeMilliseconds, .alpha = 0, .onComplete = [this] {
                                       window_->visible = false;
                                       standing_.reset();
                                       if (waiting_.empty()) return;
                                       const Told next = waiting_.front();
                                       waiting_.pop_front();
                                       stand(next);
                                     }});
  });
}

void Notice::follow() {
  const float y = placeFor(stage_);
  if (y == placeY_) return;
  placeY_ = y;
  stage_.schedule.tween(*window_, {.time = moveMilliseconds, .y = y});
}

}  // namespace pellmire
