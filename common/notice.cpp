#include "common/notice.h"

#include "common/screen.h"
#include "engine/shapes.h"

namespace pellmire {
namespace {

constexpr Picture plate{"window.png"};
// Above the end window's title, which is where a failed save is mostly told.
constexpr Size plateSize{700, 96};
constexpr Vec2 place{WIDTH / 2, 49};
constexpr int fadeMilliseconds = 400;
/// As many characters as the small print holds on one line.
constexpr std::size_t detailLength = 80;

/// Keeps both ends of a long path, which say the most.
std::string shortened(std::string_view detail) {
  if (detail.size() <= detailLength) return std::string(detail);
  const std::size_t half = (detailLength - 1) / 2;
  std::size_t tail = detail.size() - half;
  while (tail < detail.size() && (detail[tail] & 0xC0) == 0x80) ++tail;  // whole characters
  std::size_t head = half;
  while (head > 0 && (detail[head] & 0xC0) == 0x80) --head;
  return std::string(detail.substr(0, head)) + "…" + std::string(detail.substr(tail));
}

}  // namespace

Notice::Notice(Stage& stage, Font& font) : stage_(stage), window_(stage.overlay.addGroup()) {
  window_->moveTo(place);
  window_->visible = false;
  window_->add<Image>(plate, plateSize);
  text_ = window_->add<Text>(font, "", TextStyle{.size = 19, .color = textBlue, .wrapWidth = 640},
                             Vec2{0, -11});
  detail_ = window_->add<Text>(
      font, "", TextStyle{.size = 15, .color = ink, .weight = Weight::regular}, Vec2{0, 29});
}

void Notice::show(std::string_view text, std::string_view detail) {
  text_->setText(text);
  detail_->setText(shortened(detail));
  window_->visible = true;
  window_->alpha = 0;
  stage_.schedule.cancelTweens(*window_);
  timer_.cancel();
  stage_.schedule.tween(*window_, {.time = fadeMilliseconds, .alpha = 1});
  timer_ = stage_.schedule.after(standMilliseconds, [this] {
    stage_.schedule.tween(*window_, {.time = fadeMilliseconds, .alpha = 0, .onComplete = [this] {
                                       window_->visible = false;
                                     }});
  });
}

std::optional<std::string> Notice::text() const {
  if (!window_->visible) return std::nullopt;
  return text_->text();
}

}  // namespace pellmire
