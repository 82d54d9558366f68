/*
 * Hangs the house banner near the overlay's bottom left corner, hidden until shown, and leaves the
 * place empty without a publisher identifier.
 */
#include "common/banner.h"

#include "engine/shapes.h"

namespace pellmire {

Banner::Banner(Group& overlay, const Screen& screen, std::string_view publisherId)
    : place_(overlay.addGroup()) {
  place_->moveTo({screen.LEFT + 20, screen.BOTTOM - 80});
  constexpr Vec2 belowTheGrids{0, 14};
  if (!publisherId.empty()) {
    place_->add<Image>(picture, size, belowTheGrids).anchor = anchors::topLeft;
  }
  hide();
}

}  // namespace pellmire
