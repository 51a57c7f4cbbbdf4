/*
 * Converts C++ values to JsonValue trees and back, picking the conversion from the type at compile
 * time. Containers, optionals and pointers hand what they hold to the mapping of the inner type,
 * so nested types resolve by recursion until the general template passes a plain value to the
 * path's Read or to a JsonValue constructor. The JsonPath handed down grows by a key or index on
 * the way, and decides whether an item that does not read ends the whole read or is dropped.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonArchive.h"

namespace Engine {

/// How a type is read and written. Another type joins in by specialising it.
template <class T>
struct JsonMapping {
  static void Read(const JsonValue& json, T& value, const JsonPath& path) { path.Read(json, value); }
  static JsonValue Write(const T& value) { return JsonValue(value); }
};

// A type is a record when it has a `Fields` that can be called with a JsonReader; nothing needs to
// be registered.
template <class T>
concept JsonRecord = requires(T& record, JsonReader& reader) {
  record.Fields(reader);
};

template <JsonRecord T>
struct JsonMapping<T> {
  static void Read(const JsonValue& json, T& record, const JsonPath& path) {
    JsonReader reader(json, path);
    record.Fields(reader);
    // Must follow `Fields`, as it looks for properties that no field has taken.
    reader.Finish();
  }
  static JsonValue Write(const T& record) {
    JsonWriter writer;
    const_cast<T&>(record).Fields(writer);  // One list of fields serves both ways; the writer only reads them.
    return std::move(writer.json);
  }
};

template <class E>
requires std::is_enum_v<E>
struct JsonMapping<E> {
  static void Read(const JsonValue& json, E& value, const JsonPath& path) {
    int number = 0;
    path.Read(json, number);
    value = static_cast<E>(number);
  }
  static JsonValue Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct JsonMapping<std::optional<T>> {
  static void Read(const JsonValue& json, std::optional<T>& value, const JsonPath& path) {
    value.reset();
    // Null gives an empty optional. Otherwise a default T is made in place first and then filled.
    if (!json.IsNull()) JsonMapping<T>::Read(json, value.emplace(), path);
  }
  static JsonValue Write(const std::optional<T>& value) { return value ? JsonMapping<T>::Write(*value) : JsonValue(); }
};

template <class T>
struct JsonMapping<std::shared_ptr<T>> {
  static void Read(const JsonValue& json, std::shared_ptr<T>& value, const JsonPath& path) {
    // A new object is made rather than the old one filled. JsonReader reads leniently into a copy
    // of the field, and a copied pointer still shares its object, so filling that one would change
    // the field even when the read fails.
    value = json.IsNull() ? nullptr : std::make_shared<T>();
    if (value) JsonMapping<T>::Read(json, *value, path);
  }
  static JsonValue Write(const std::shared_ptr<T>& value) {
    return value ? JsonMapping<T>::Write(*value) : JsonValue();
  }
};

template <class T>
struct JsonMapping<std::vector<T>> {
  static void Read(const JsonValue& json, std::vector<T>& values, const JsonPath& path) {
    values.clear();
    const std::vector<JsonValue>& items = path.ItemsOf(json);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const JsonPath itemPath(path, static_cast<int>(i));
      // Made anew for each item, so that nothing half read carries over. Leniently, if the second
      // of three items fails, the list ends up with two values, while the paths still count by the
      // place in the JSON.
      T value{};
      if (itemPath.Tolerates([&] { JsonMapping<T>::Read(items[i], value, itemPath); }, "it is left out")) {
        values.push_back(std::move(value));
      }
    }
  }
  static JsonValue Write(const std::vector<T>& values) {
    JsonValue json = JsonValue::Array();
    for (const T& value : values) json.Append(JsonMapping<T>::Write(value));
    return json;
  }
};

// Takes in map types whose entries are pairs and can be assigned through `map[key]`.
template <class Map>
requires requires(Map& map, typename Map::value_type& entry) {
  map[entry.first] = std::move(entry.second);
}
struct JsonMapping<Map> {
  using Key = std::remove_const_t<typename Map::value_type::first_type>;
  using Value = typename Map::value_type::second_type;

  static void Read(const JsonValue& json, Map& map, const JsonPath& path) {
    map.clear();
    for (const JsonValue::Member& member : path.MembersOf(json)) {
      const JsonPath entryPath(path, member.key);
      Key key{};
      Value value{};
      if (entryPath.Tolerates(
              [&] {
                path.ReadKey(member.key, key);
                JsonMapping<Value>::Read(member.value, value, entryPath);
              },
              "it is left out")) {
        if (map.contains(key)) entryPath.NoteRepeated();
        map[key] = std::move(value);
      }
    }
  }
  static JsonValue Write(const Map& map) {
    JsonValue json = JsonValue::Object();
    for (const auto& [key, value] : map) {
      // A JSON key is text, so the integer key -3 is written as "-3", and ReadKey turns it back.
      if constexpr (std::integral<Key>) {
        json.Append(std::to_string(key), JsonMapping<Value>::Write(value));
      } else {
        json.Append(key, JsonMapping<Value>::Write(value));
      }
    }
    return json;
  }
};

}  // namespace Engine
