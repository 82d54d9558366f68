#pragma once

#include <string>

#include "engine/desktop/bitmap.h"
#include "tests/window/process.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {

/// An X server of the test's own, with no window manager.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(engine::PixelSize size);

  /// The shell command that runs `command` on this display.
  std::string on(const std::string& command) const;
  /// Throws if it fails.
  void xdotool(const std::string& arguments) const;
  /// What it shows now.
  engine::Bitmap grab() const;

 private:
  engine::PixelSize size_;
  TemporaryDirectory directory_;
  Process server_;
  std::string number_;
};

}  // namespace pellmire
