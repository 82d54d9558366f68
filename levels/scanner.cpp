/*
 * Reads one line from left to right. `rest_` views what is still unread, and each successful read
 * cuts its text off the front, after any blanks. Neither it nor a word returned owns its text, so
 * the line must outlive both.
 */
#include "levels/scanner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace pellmire {

std::string_view Scanner::word() {
  skipBlanks();
  // isalnum is undefined for negative values, so bytes are taken as unsigned.
  const auto* end =
      std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
  const std::string_view found(rest_.begin(), end);
  if (found.empty()) throw Malformed("a name is missing");
  rest_.remove_prefix(found.size());
  return found;
}

double Scanner::number(std::string_view key, const Range& range) {
  skipBlanks();
  double value = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  const double size = range.mirrors ? std::abs(value) : value;
  const bool inRange = size >= range.least && size <= range.most;  // false for not-a-number
  // A failed from_chars leaves `value` at 0, which may be in range, so the error counts too. With
  // 1 to 5 mirrored, -3 passes and 0.5 does not.
  if (error != std::errc{} || !inRange || (range.whole && value != std::floor(value))) {
    throw Malformed(fmt::format("{} must be a {}number from {} to {}{}", key,
                                range.whole ? "whole " : "", range.least, range.most,
                                range.mirrors ? " or its negative" : ""));
  }
  rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
  return value;
}

bool Scanner::accept(std::string_view text) {
  skipBlanks();
  if (!rest_.starts_with(text)) return false;
  rest_.remove_prefix(text.size());
  return true;
}

void Scanner::expect(std::string_view text) {
  if (!accept(text)) throw Malformed(fmt::format("\"{}\" is missing", text));
}

bool Scanner::atEnd() {
  skipBlanks();
  return rest_.empty();
}

void Scanner::expectEnd() {
  if (!atEnd()) throw Malformed("the line goes on too long");
}

void Scanner::skipBlanks() {
  // On an all-blank line the search gives npos, which is cut to the size, as remove_prefix may not
  // go past the end.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
}

}  // namespace pellmire
