#include "tests/levels/routes.h"

namespace pellmire {

// clang-format off
std::vector<Route> routesOfWorld1() {
  return {
    {1, {{{on(550, 400, 600), on(650, 600, 800), on(750, 800, 1000), ground(1000, 1500)}}}},
  };
}
// clang-format on

}  // namespace pellmire
