#pragma once

#include <string>

namespace engine {

/// Shows a message in a box of the system's and waits until it is closed; where there is no
/// display, does nothing. The box goes if the program is killed meanwhile.
void showMessageBox(const std::string& title, const std::string& message);

}  // namespace engine
