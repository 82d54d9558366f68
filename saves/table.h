#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pellmire {

class Database;

/// What one table holds: each row's value, by the text of the column that names the row.
using Rows = std::map<std::string, int>;

struct Column {
  std::string_view name;
  std::string_view type;
  bool key = false;
};

/// A table as the game makes it. Its names are those that the statements use.
struct Table {
  std::string_view name;
  std::span<const Column> columns;
  std::string_view rowName;   ///< The column that names a row.
  std::string_view rowValue;  ///< The column that holds its value.
  /// Adds the default rows that are missing.
  void (*fill)(Database&);
  /// The names of the rows that the game needs.
  std::vector<std::string> (*needed)();
};

/// What a marker file holds for the game: {"made", 1} once it is there. A marker is only ever made.
inline constexpr std::string_view markerRow = "made";

}  // namespace pellmire
