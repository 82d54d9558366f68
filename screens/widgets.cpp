#include "screens/widgets.h"

namespace pellmire {

Image& addBackground(Group& view, const Screen& screen, Picture picture) {
  return view.add<Image>(picture, Size{screen.realWIDTH, screen.realHEIGHT}, CENTRE);
}

}  // namespace pellmire
