#pragma once

#include <stdexcept>
#include <string_view>

namespace pellmire {

/// What is wrong with a line of a level file.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The values that a number of a level file may take.
struct Range {
  double least;
  double most;
  bool whole = false;
  bool mirrors = false;  ///< The negative of each is allowed too.
};

/// Reads the words, numbers and signs of one line, whatever blanks lie between them. What it
/// cannot read, it throws as Malformed.
class Scanner {
 public:
  explicit Scanner(std::string_view line) : rest_(line) {}

  /// Letters, digits and underscores.
  std::string_view word();
  /// `key` is for the complaint.
  double number(std::string_view key, const Range& range);

  /// Skips `text` if it comes next.
  bool accept(std::string_view text);
  void expect(std::string_view text);

  bool atEnd();
  void expectEnd();

 private:
  void skipBlanks();

  std::string_view rest_;
};

}  // namespace pellmire
