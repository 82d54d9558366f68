#pragma once

#include <iosfwd>
#include <string>

#include "tools/driver/driver.h"

namespace pellmire {

/// Runs one command a line and answers each with a flushed line of JSON. It stops at the first
/// that fails, and returns its line and the reason; an empty text if none does.
[[nodiscard]] std::string runScript(Driver& driver, std::istream& script, std::ostream& answers);

/// The same without the answers.
[[nodiscard]] std::string runScript(Driver& driver, const std::string& script);

/// The answer that stands for a failure.
void answerFailure(std::ostream& answers, const std::string& reason);

}  // namespace pellmire
