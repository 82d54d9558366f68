#pragma once

#include <nlohmann/json.hpp>

#include "tools/driver/driver.h"

namespace pellmire {

using Json = nlohmann::ordered_json;

/// The application, the level record and the driver's output.
Json describeState(Driver& driver);

Json describe(const Node& object);

/// Whether it has a `name`, a `type` or an `id`.
bool hasIdentity(const Node& object);

}  // namespace pellmire
