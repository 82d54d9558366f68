#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/vocabulary.h"

namespace pellmire {

/// Reads a command's line from left to right, and throws if what is asked for is not there.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {
    rest_.remove_suffix(rest_.size() - (rest_.find_last_not_of(blanks) + 1));
    skip(0);
  }

  bool empty() const { return rest_.empty(); }

  std::string word() { return take(rest_.find_first_of(blanks)); }
  /// All that is left, with the blanks inside it.
  std::string remainder() { return take(rest_.size()); }

  template <class Number>
  Number number() {
    const std::string text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || *end != '\0' || !std::isfinite(value)) {
      throw std::runtime_error(text + " is not a number that fits here");
    }
    return value;
  }

  Vec2 point() { return {number<float>(), number<float>()}; }

 private:
  static constexpr std::string_view blanks = " \t\r";

  std::string take(std::size_t length) {
    if (empty()) throw std::runtime_error("an argument is missing");
    std::string taken(rest_.substr(0, length));
    skip(taken.size());
    return taken;
  }

  void skip(std::size_t length) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks, length), rest_.size()));
  }

  std::string_view rest_;
};

}  // namespace pellmire
