#include "tests/levels/routes.h"

namespace pellmire {

// clang-format off
std::vector<Route> routesOfWorld2() {
  return {

  };
}
// clang-format on

}  // namespace pellmire
