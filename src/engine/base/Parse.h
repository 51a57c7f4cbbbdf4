#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

// How values are spelt in content files. Each overload throws an `Error` on text that it cannot read.
// A type joins in by declaring its own `ParseValue` beside it.
namespace Engine {

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "x y z"; "x y" keeps z; one number stands for all three.
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ParseValue(std::string_view text, Color& value);
/// "left top right bottom", "horizontal vertical", or one number for all four.
void ParseValue(std::string_view text, Insets& value);

template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
  const auto parsed = ParseEnum<E>(text);
  if (!parsed) throw Error("\"{}\" is not one of {}", text, EnumDeclaration(E{}));
  value = *parsed;
}

/// Defined in assets/Assets.h, which a file that reads an asset's name includes.
template <class T>
struct AssetByName;

/// An asset of any namespace, by its name. The empty text is none.
template <class T>
requires requires {
  T::kAssetKind;
}
void ParseValue(std::string_view text, std::shared_ptr<T>& asset) {
  asset = text.empty() ? nullptr : AssetByName<T>::Get(text);
}

/// The items of a list: parted by commas where there are any, else by white space.
/// A list of one item that holds spaces ends with a comma.
std::vector<std::string_view> SplitList(std::string_view text);

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : SplitList(text)) {
    T value{};
    ParseValue(item, value);
    values.push_back(std::move(value));
  }
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  ParseValue(text, value.emplace());
}

}  // namespace Engine
