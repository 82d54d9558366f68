#pragma once

#include <memory>

#include "common/app.h"

namespace pellmire {

/// The list of achievements.
std::unique_ptr<Scene> newAchivments(App& app);
/// The encyclopedia of monsters and weapons.
std::unique_ptr<Scene> newHelp(App& app);
/// The about page.
std::unique_ptr<Scene> newInfo(App& app);

}  // namespace pellmire
