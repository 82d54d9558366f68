#pragma once

#include "engine/platform.h"

namespace engine {

/// Opens addresses in the desktop's browser, and logs to standard error.
class DesktopDevice : public Device {
 public:
  void openAddress(std::string_view address) override;
  void log(std::string_view line) override;
};

}  // namespace engine
