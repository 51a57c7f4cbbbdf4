#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

/// JSON text to and from records. A record lists its fields once, in the order in which they are written:
///
///     struct Purchase {
///       int payCount = 0;
///       std::optional<std::string> receipt;
///
///       template <class Archive>
///       void Fields(Archive& ar) {
///         ar("payCount", payCount);
///         ar("receipt", receipt);
///       }
///     };
///
/// A field is a `bool`, `int`, `int64_t`, `float`, `double`, enum (stored as its number), `std::string`, record,
/// `std::vector`, `OrderedMap` or `std::map` (keyed by text or by a number), `JsonValue`, or a `std::optional` or
/// `std::shared_ptr` of one of those. Only the last two keep null apart from empty: a plain text, list or map reads
/// null as empty, and a plain record as its defaults.
///
/// Reading is strict. An unknown property or a value of the wrong kind (1.0 for an `int`, null for a number) throws an
/// `Error` with the path to it; an absent property leaves its field's default. `FromValueLeniently`, for records that
/// must not be lost over one bad value, keeps going instead: such a field keeps its default, and such a property, map
/// entry or list item is left out. A property or key that an object holds more than once has its last value; a
/// lenient read notes it.
namespace Engine::Json {

template <class T>
JsonValue ToValue(const T& value) {
  return JsonMapping<T>::Write(value);
}

/// `sourceName` starts the text of an error.
template <class T>
T FromValue(const JsonValue& json, std::string_view sourceName = "JSON") {
  T value{};
  JsonMapping<T>::Read(json, value, JsonPath(sourceName));
  return value;
}

/// Each value that does not read adds a line to `mends`, which names `sourceName` and the place. A field that does not
/// read takes its value from `older`, an older copy of the same record, where that has one that reads.
template <class T>
T FromValueLeniently(const JsonValue& json, std::string_view sourceName, JsonMends& mends,
                     const JsonValue* older = nullptr) {
  T value{};
  const JsonPath path(sourceName, &mends, older);
  if (!path.Tolerates([&] { JsonMapping<T>::Read(json, value, path); }, "it keeps its default")) value = T{};
  return value;
}

template <class T>
std::string Write(const T& value) {
  return ToValue(value).ToText();
}

template <class T>
T Read(std::string_view text, std::string_view sourceName = "JSON") {
  return FromValue<T>(JsonValue::Parse(text, sourceName), sourceName);
}

}  // namespace Engine::Json
