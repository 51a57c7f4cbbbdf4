/*
 * Reads an enum's declaration, as text, into a table that is searched by name or by number.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Engine {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view item : Split(declaration, ',')) {
    const auto sides = Split(item, '=');
    // A name without a number follows the one before: "none = -1, normal, tool_row = 4" gives -1,
    // 0 and 4.
    if (sides.size() > 1) next = ParseNumber<int>(Trim(sides[1])).value();
    if (const auto name = Trim(sides[0]); !name.empty()) entries_.push_back({name, next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  // Where names share a number, the first declared wins.
  const auto entry = std::ranges::find(entries_, value, &Entry::value);
  return entry == entries_.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace Engine
