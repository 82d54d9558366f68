#pragma once

#include <string_view>

#include "common/screen.h"
#include "engine/group.h"
#include "engine/picture.h"

namespace pellmire {

/// The advert's place in the bottom left corner. It draws the house banner, and only when the
/// release has a publisher identifier.
class Banner {
 public:
  static constexpr Picture picture{"banner.png"};
  static constexpr Size size{320, 50};

  Banner(Group& overlay, const Screen& screen, std::string_view publisherId);

  void show() { place_->visible = true; }
  void hide() { place_->visible = false; }
  bool shown() const { return place_->visible; }

 private:
  Handle<Group> place_;
};

}  // namespace pellmire
