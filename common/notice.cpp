/*
 * Stands one message at a time on a plate that tries to keep clear of what the player reads and
 * presses. A message goes up at once or waits in a queue; a timer fades the standing one out, and
 * the end of that fade brings up the next. While the plate is visible, each tick gathers the
 * sights of the scene and the overlay, and a change in them has the line width and the place
 * chosen anew. Putting up a message must first forget the old sights and layout, or the old choice
 * would stay.
 */
#include "common/notice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "common/screen.h"

namespace pellmire {
namespace {

constexpr int fadeMilliseconds = 400;
constexpr int moveMilliseconds = 250;
/// The frame of the plate's picture around its page, and the page's room around the lines.
constexpr float frameTop = 5;
constexpr float frameBottom = 8.5f;
constexpr float frameSide = 5;
constexpr Size padding{11, 4};
/// The highest of the pictures that are minded as buttons.
constexpr float lowPicture = 160;
/// Places tried apart, across and down.
constexpr Vec2 step{16, 4};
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
    // A hidden plate skips the look round, which walks through all of the layers.
    if (visible && follow) follow();
  }
};

Rect grown(const Rect& area, float by) {
  return {area.left - by, area.top - by, area.width + 2 * by, area.height + 2 * by};
}

/// Where a node is on the screen. One that is turned is minded by all of the circle that it turns
/// in, so that what spins or wobbles keeps still in the sights.
Rect sightOf(const Node& node) {
  const Transform place = node.toScreen();
  const Rect area = node.area();
  // A node that is only moved or scaled has no cross terms in its axes, and its plain rectangle is
  // exact.
  if (place.xAxis.y == 0 && place.yAxis.x == 0) return place.around(area);
  const Vec2 centre = place(area.centre());
  float radius = 0;
  // Two neighbouring corners are enough, since the opposite ones lie equally far from the centre.
  // An unscaled node of 60 by 80 gets a radius of 50 and so a square of 100, whatever its angle.
  for (const Vec2 corner : {Vec2{area.left, area.top}, Vec2{area.right(), area.top}}) {
    const Vec2 out = place(corner) - centre;
    radius = std::max(radius, std::hypot(out.x, out.y));
  }
  return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

/// What has a body is play, which moves too often to be minded. What is as wide as the content
/// is a backdrop, or takes touches for the scene as a whole (the level, a window's backing, the
/// carousel); one that covers most of it is the scene's picture. A caption is heeded before the
/// other texts, which may be a list that scrolls. A low picture is minded as a text if the game
/// names it (a cell of a grid) or it lies beside a button or a text (the figures of a counter,
/// the plate under a caption).
void gather(const Group& group, float alpha, NoticeSights& sights) {
  // Held back until the whole group is walked, since the button or text that makes a low picture
  // matter may come after it.
  std::vector<std::pair<const Node*, Rect>> pictures;
  bool asking = false;  // whether the group holds a button or a text
  group.forEach([&](Node& node) {
    // Alpha multiplies down the tree: a node at 0.2 in a group at 0.2 is seen at 0.04 and is
    // passed over.
    const float seen = alpha * node.alpha;
    if (!node.visible || seen < 0.05f || node.body()) return;
    if (const Group* inner = node.asGroup()) {
      gather(*inner, seen, sights);
      return;
    }
    const Rect area = sightOf(node);
    if (area.width >= WIDTH) return;
    const auto* text = dynamic_cast<const Text*>(&node);
    const bool written = text && !text->text().empty();
    // A touchable node that covers half of the screen or more is no button here; it is judged
    // below as a text or a picture.
    const bool button =
        (node.onTouch || node.onTap) && area.width * area.height < WIDTH * HEIGHT / 2;
    if (button || (written && text->style().size >= Notice::captionSize)) {
      sights.heed.push_back(grown(area, Notice::margin));
      asking = true;
    } else if (written) {
      sights.keep.push_back(grown(area, Notice::margin));
      asking = true;
    } else if (!text) {
      pictures.emplace_back(&node, area);
    }
  });
  for (const auto& [node, area] : pictures) {
    const bool named = !node->id.empty();
    // A picture that meets neither condition, such as a tall one with no name and no touch
    // handler, may be covered at no cost.
    if ((asking || named) && area.height <= lowPicture) {
      sights.keep.push_back(area);
    } else if (named || node->onTouch || node->onTap) {
      sights.spare.push_back(area);
    }
  }
}

float overlap(const Rect& a, const Rect& b) {
  const float width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const float height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  // Both must be positive, because two negative spans would multiply to a positive area.
  // Rectangles that only share an edge overlap by 0.
  return width > 0 && height > 0 ? width * height : 0;
}

struct Cost {
  float heeded = 0;  ///< Of buttons and captions.
  float hidden = 0;  ///< Of the other texts and low pictures.
  float spared = 0;  ///< Of named pictures.
};

// Areas that lie over one another are each counted, so a button with a caption on it costs more
// than a bare one.
Cost costOf(const NoticeSights& sights, const Rect& plate) {
  Cost cost;
  for (const Rect& area : sights.heed) cost.heeded += overlap(area, plate);
  for (const Rect& area : sights.keep) cost.hidden += overlap(area, plate);
  for (const Rect& area : sights.spare) cost.spared += overlap(area, plate);
  return cost;
}

/// Places across, the middle first.
std::vector<float> acrossFromMiddle(float middle, float leftmost, float rightmost) {
  // The plate must fit between the view's edges, as clamp needs leftmost to be no more than
  // rightmost. For a middle of 100 between 60 and 140 the places are 100, 84, 116, 68, 132, 60 and
  // 140.
  std::vector<float> places{std::clamp(middle, leftmost, rightmost)};
  for (float away = step.x; middle - away > leftmost || middle + away < rightmost; away += step.x) {
    if (middle - away > leftmost) places.push_back(middle - away);
    if (middle + away < rightmost) places.push_back(middle + away);
  }
  if (leftmost < places.front()) places.push_back(leftmost);
  if (rightmost > places.front()) places.push_back(rightmost);
  return places;
}

Rect plateAround(Vec2 centre, Size size) {
  return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

}  // namespace

NoticeSights noticeSights(const std::vector<const Group*>& layers) {
  NoticeSights sights;
  for (const Group* layer : layers) gather(*layer, 1, sights);
  return sights;
}

// Tries the lowest row first and takes its first clear place. Failing that, it scans the view from
// the top down for the cheapest place, and then weighs the find against the current one.
NoticePlace noticePlace(const NoticeSights& sights, const Rect& view, Size size,
                        std::optional<Vec2> current) {
  const float top = view.top + Notice::edge + size.height / 2;
  // In a view too low for the plate, both limits become the top one.
  const float bottom = std::max(top, view.bottom() - Notice::edge - size.height / 2);
  const std::vector<float> across =
      acrossFromMiddle(view.centre().x, view.left + Notice::edge + size.width / 2,
                       view.right() - Notice::edge - size.width / 2);
  const float area = size.width * size.height;
  const auto better = [&](const Cost& a, const Cost& b, float slack) {
    // The kinds of cost are ranked, not added: any difference in buttons and captions decides
    // before other texts count, and the slack applies to named pictures alone.
    if (a.heeded != b.heeded) return a.heeded < b.heeded;
    if (a.hidden != b.hidden) return a.hidden < b.hidden;
    return a.spared < b.spared - slack;
  };

  const auto clear = [](const Cost& cost) {
    return cost.heeded == 0 && cost.hidden == 0 && cost.spared == 0;
  };
  std::optional<Vec2> chosen;
  for (const float x : across) {
    if (clear(costOf(sights, plateAround({x, bottom}, size)))) {
      chosen = Vec2{x, bottom};
      break;
    }
  }
  // Infinite costs make the first place scanned an improvement, so a place is always chosen by the
  // end. A clear place in the lowest row sets them to zero, which skips the scan.
  Cost least{.heeded = INFINITY, .hidden = INFINITY, .spared = INFINITY};
  if (chosen) least = {};
  // The extra step lets the last row fall exactly on the bottom limit: from 30 to 41 the rows are
  // 30, 34, 38 and 41.
  for (float y = top; !clear(least) && y <= bottom + step.y; y += step.y) {
    for (const float x : across) {
      const Vec2 place{x, std::min(y, bottom)};
      const Cost cost = costOf(sights, plateAround(place, size));
      // A later place must uncover more than a tenth of the plate's area to win on pictures alone,
      // so small gains do not pull it down or aside.
      if (!better(cost, least, area / 10)) continue;
      least = cost;
      chosen = place;
      // This leaves only the row; the outer loop then ends because the least cost is clear.
      if (clear(cost)) break;
    }
  }
  const auto placed = [&](Vec2 centre, const Cost& cost) {
    // The second figure includes the first, and covered pictures are left out of both.
    return NoticePlace{centre, cost.heeded + cost.hidden, cost.heeded};
  };
  const Cost cost = costOf(sights, plateAround(*chosen, size));
  if (current) {
    const Cost staying = costOf(sights, plateAround(*current, size));
    // On pictures alone a move must gain more than a fifth of the plate's area, and between equal
    // places the plate stays, which keeps it from wandering.
    if (!better(cost, staying, area / 5)) return placed(*current, staying);
  }
  return placed(*chosen, cost);
}

std::string shortened(Font& font, std::string_view line, float size, Weight weight, float width) {
  if (font.width(line, size, weight) <= width) return std::string(line);
  std::vector<std::size_t> starts;  // of each character
  for (std::size_t at = 0; at < line.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so cuts at the other bytes never
    // split one.
    if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) starts.push_back(at);
  }
  const std::size_t count = starts.size();
  // The first half of the kept characters, rounded up, and the last.
  const auto keeping = [&](std::size_t kept) {
    // Keeping 5 characters of abcdefgh gives a head of 3 and a tail of 2: abc…gh.
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept / 2;
    const std::size_t headEnd = head < count ? starts[head] : line.size();
    const std::size_t tailStart = tail > 0 ? starts[count - tail] : line.size();
    return std::string(line.substr(0, headEnd)) + "…" + std::string(line.substr(tailStart));
  };
  // The search narrows between a count taken to fit and one that does not. If not even one
  // character fits, the ellipsis stands alone.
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
  // The callback holds this, so the notice must stay at one address for as long as the stage ticks
  // the window.
  window.follow = [this] { follow(); };
  window_ = window;
  window_->id = "notice";
  window_->visible = false;
  // Four cuts each way split the picture into three columns and three rows. Part 5 is column 2 of
  // row 1, the middle of the right edge.
  const float sides[] = {0, plateCorner, plateSource.width - plateCorner, plateSource.width};
  const float rows[] = {0, plateCorner, plateSource.height - plateCorner, plateSource.height};
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    const std::size_t column = part % 3;
    const std::size_t row = part / 3;
    const Rect area{sides[column], rows[row], sides[column + 1] - sides[column],
                    rows[row + 1] - rows[row]};
    Image& image = window_->add<Image>(Picture{plate.file, area}, area.size());
    image.anchor = anchors::topLeft;
    image.id = "noticePlate";
    parts_[part] = image;
  }
  text_ = window_->add<Text>(font, "", textStyle);
  text_->id = "noticeText";
  detail_ = window_->add<Text>(font, "", detailStyle);
  detail_->id = "noticeDetail";
}

void Notice::show(std::string_view text, std::string_view detail) {
  const Told told{std::string(text), std::string(detail)};
  // An exact repeat changes nothing, so it does not lengthen the time that a standing notice has.
  if (standing_ == told || std::ranges::find(waiting_, told) != waiting_.end()) return;
  // The same text again names what is in that trouble now, in place of what it named.
  const auto same = std::ranges::find(waiting_, told.text, &Told::text);
  if (same != waiting_.end()) {
    *same = told;
  } else if (standing_ && standing_->text != told.text) {
    waiting_.push_back(told);
  } else {
    // Reached when nothing stands, or when the standing text comes with another detail, which
    // starts its time afresh.
    stand(told);
  }
}

bool Notice::has(std::string_view text) const {
  return (standing_ && standing_->text == text) ||
         std::ranges::find(waiting_, text, &Told::text) != waiting_.end();
}

std::optional<std::string> Notice::text() const {
  if (!standing_) return std::nullopt;
  return standing_->text;
}

std::optional<std::string> Notice::detail() const {
  if (!standing_) return std::nullopt;
  return standing_->detail;
}

std::optional<Rect> Notice::area() const {
  if (!standing_) return std::nullopt;
  const Size size = layouts_[layout_].plate;
  // The window's origin is the middle of the plate.
  return window_->toScreen().around({-size.width / 2, -size.height / 2, size.width, size.height});
}

void Notice::stand(const Told& told) {
  standing_ = told;
  // Every width is measured once here, so that follow can compare the plates' sizes without
  // building texts.
  for (std::size_t at = 0; at < lineWidths.size(); ++at) {
    const float width = lineWidths[at];
    const Text lines(
        font_, told.text,
        TextStyle{.size = textStyle.size, .color = textStyle.color, .wrapWidth = width});
    Layout& layout = layouts_[at];
    layout.width = width;
    layout.detail = shortened(font_, told.detail, detailStyle.size, detailStyle.weight, width);
    const Text detail(font_, layout.detail, detailStyle);
    const Size page{std::max(lines.size.width, detail.size.width),
                    lines.size.height + detail.size.height};
    // A page of 200 by 40 makes a plate of 232 by 61.5. The floor of two corners keeps the corner
    // pieces, which are never scaled down, from overlapping.
    layout.plate = {
        std::max(page.width + 2 * (frameSide + padding.width), 2 * plateCorner),
        std::max(page.height + frameTop + frameBottom + 2 * padding.height, 2 * plateCorner)};
  }
  // An index past the end matches no layout, so follow considers no current place and must lay out
  // the new text.
  layout_ = lineWidths.size();  // none yet
  // Otherwise follow would return early on an unchanged screen and leave the old text on the
  // plate.
  seen_.reset();
  // A fade-out may be under way when the same text returns with another detail; its end would hide
  // the window and drop the new message.
  stage_.schedule.cancelTweens(*window_);
  window_->visible = true;
  // Set before follow, which places a plate that is not fully opaque at once instead of gliding it
  // from the last message's place.
  window_->alpha = 0;
  follow();
  stage_.schedule.tween(*window_, {.time = fadeMilliseconds, .alpha = 1});
  timer_ = stage_.schedule.after(standMilliseconds, [this] { leave(); });
}

void Notice::leave() {
  // A withdrawal may come before the time is up, and the timer left running would cut the next
  // message short.
  timer_.cancel();
  stage_.schedule.tween(*window_, {.time = fadeMilliseconds, .alpha = 0, .onComplete = [this] {
                                     window_->visible = false;
                                     // Until this moment the message still counts as standing, so
                                     // a different one shown during the fade waits its turn.
                                     standing_.reset();
                                     if (waiting_.empty()) return;
                                     // Copied, because pop_front destroys the element.
                                     const Told next = waiting_.front();
                                     waiting_.pop_front();
                                     stand(next);
                                   }});
}

void Notice::withdraw(std::string_view text) {
  // The queue is cleared first, so the fade that follows cannot bring the same text back.
  std::erase_if(waiting_, [&](const Told& told) { return told.text == text; });
  if (standing_ && standing_->text == text) leave();
}

void Notice::lay(const Layout& layout) {
  text_.remove();
  text_ = window_->add<Text>(
      font_, standing_->text,
      TextStyle{.size = textStyle.size, .color = textStyle.color, .wrapWidth = layout.width});
  text_->id = "noticeText";
  detail_->setText(layout.detail);
  const float lines = text_->size.height + detail_->size.height;
  // The lower frame is thicker, 8.5 against 5, so the page's middle lies 1.75 above the plate's. A
  // text 30 high over a detail 20 high is centred at -11.75 and the detail at 13.25, which makes
  // them meet at 3.25.
  const float page = frameTop - frameBottom;  // the page's middle, from the plate's
  text_->y = page / 2 + (text_->size.height - lines) / 2;
  detail_->y = page / 2 + (lines - detail_->size.height) / 2;

  const Size size = layout.plate;
  // The corners keep their size and the pieces between them stretch to fill the rest.
  const float sides[] = {0, plateCorner, size.width - plateCorner, size.width};
  const float rows[] = {0, plateCorner, size.height - plateCorner, size.height};
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    const std::size_t column = part % 3;
    const std::size_t row = part / 3;
    parts_[part]->moveTo({sides[column] - size.width / 2, rows[row] - size.height / 2});
    parts_[part]->size = {sides[column + 1] - sides[column], rows[row + 1] - rows[row]};
  }
}

std::vector<const Group*> Notice::layers() const {
  std::vector<const Group*> layers;
  if (const Scene* scene = stage_.director.coming()) layers.push_back(&scene->view);
  stage_.overlay.forEach([&](Node& node) {
    // The plate's own window is left out, or the plate would try to keep clear of itself.
    if (const Group* group = node.asGroup(); group && group != window_.get()) {
      layers.push_back(group);
    }
  });
  return layers;
}

void Notice::follow() {
  if (!standing_) return;
  NoticeSights sights = noticeSights(layers());
  // Only a change in the sights reopens the choice, so a still screen leaves the plate where it
  // is.
  if (sights == seen_) return;
  seen_ = std::move(sights);
  std::optional<std::pair<std::size_t, NoticePlace>> best;
  for (std::size_t at = 0; at < layouts_.size(); ++at) {
    // The current place was chosen for the size of the layout on show, so it says nothing about
    // the others.
    const std::optional<Vec2> current = at == layout_ ? std::optional(place_) : std::nullopt;
    const NoticePlace place = noticePlace(*seen_, stage_.view(), layouts_[at].plate, current);
    // Earlier widths are preferred: a later one wins only by hiding nothing, or by being the first
    // to free the buttons and captions. With heeded and hidden areas of 50 and 80, then 0 and 30,
    // then 0 and 10, the second is taken.
    if (!best || place.hidden == 0 || (place.heeded == 0 && best->second.heeded > 0)) {
      best = {at, place};
    }
    if (place.hidden == 0) break;
  }
  const bool relaid = best->first != layout_;
  if (relaid) {
    layout_ = best->first;
    lay(layouts_[layout_]);
  }
  const Vec2 place = best->second.centre;
  if (place == place_ && !relaid) return;
  const Size size = layouts_[layout_].plate;
  const Rect from = plateAround(place_, size);
  const Rect to = plateAround(place, size);
  const float left = std::min(from.left, to.left);
  const float top = std::min(from.top, to.top);
  // The smallest rectangle around both places stands for all that a glide could pass over.
  const Rect way{left, top, std::max(from.right(), to.right()) - left,
                 std::max(from.bottom(), to.bottom()) - top};
  // Named tall pictures may be crossed; a button, a text or a low picture on the way makes the
  // plate jump instead.
  const Cost crossed = costOf(*seen_, way);
  place_ = place;
  // Held there at once for as long as a glide takes, so that none under way takes it on.
  if (window_->alpha < 1 || crossed.heeded > 0 || crossed.hidden > 0) window_->moveTo(place);
  stage_.schedule.tween(*window_, {.time = moveMilliseconds, .x = place.x, .y = place.y});
}

}  // namespace pellmire
