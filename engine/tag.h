#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

/// What the game calls an object: a value of the game's one enumeration of kinds, to switch on,
/// and the text it prints as. The engine only carries it.
class Tag {
 public:
  constexpr Tag() = default;

  /// A mere label, of the enumeration's kind 0. The text must be a string literal.
  constexpr Tag(const char* text) : text_(text) {}

  template <class Kind>
  requires std::is_enum_v<Kind>
  constexpr Tag(Kind kind, std::string_view text) : kind_(static_cast<int>(kind)), text_(text) {}

  /// A kind that prints as its `toText`.
  template <class Kind>
  requires std::is_enum_v<Kind>
  constexpr Tag(Kind kind) : Tag(kind, toText(kind)) {}

  template <class Kind>
  constexpr Kind as() const {
    return static_cast<Kind>(kind_);
  }
  constexpr std::string_view text() const { return text_; }

  template <class Kind>
  requires std::is_enum_v<Kind>
  constexpr bool operator==(Kind kind) const { return as<Kind>() == kind; }

 private:
  int kind_ = 0;
  std::string_view text_;
};

}  // namespace engine
