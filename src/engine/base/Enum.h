#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares `enum class Name : int` at namespace scope, and lets it be printed, parsed and listed by name.
/// A value may be given as a decimal number: `ENGINE_ENUM(CellType, none = -1, normal, tool_row = 4);`
#define ENGINE_ENUM(Name, ...)                                   \
  enum class Name : int { __VA_ARGS__ };                         \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
    return #__VA_ARGS__;                                         \
  }                                                              \
  static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

/// The names and numbers of one enum, in the order of its declaration.
class EnumTable {
public:
  struct Entry {
    std::string_view name;
    int value;
  };

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

private:
  explicit EnumTable(std::string_view declaration);

  std::vector<Entry> entries_;
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

}  // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return formatter<std::string_view>::format(Engine::EnumName(value), context);
  }
};
