#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace Engine {

template <class T>
struct JsonMapping;

/// The way from the root to the value being read. It is spelt out only for an error.
class JsonPath {
public:
  explicit JsonPath(std::string_view sourceName) : key_(sourceName) {}
  JsonPath(const JsonPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
  JsonPath(const JsonPath& parent, int index) : parent_(&parent), index_(index) {}

  [[noreturn]] void Fail(std::string_view reason) const;

  void Read(const JsonValue& json, bool& value) const;
  void Read(const JsonValue& json, int& value) const;
  void Read(const JsonValue& json, std::int64_t& value) const;
  void Read(const JsonValue& json, float& value) const;
  void Read(const JsonValue& json, double& value) const;
  void Read(const JsonValue& json, std::string& value) const;
  void Read(const JsonValue& json, JsonValue& value) const { value = json; }

  void ReadKey(const std::string& text, std::string& key) const { key = text; }
  void ReadKey(const std::string& text, int& key) const;
  void ReadKey(const std::string& text, std::int64_t& key) const;

  /// Null counts as empty.
  const std::vector<JsonValue>& ItemsOf(const JsonValue& json) const;
  const std::vector<JsonValue::Member>& MembersOf(const JsonValue& json) const;

private:
  std::string Spell() const;
  template <class Action>
  decltype(auto) Locating(Action action) const;

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  int index_ = -1;
};

/// What a record's `Fields` is given for reading.
class JsonReader {
public:
  JsonReader(const JsonValue& json, const JsonPath& path);

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (const JsonValue* json = Take(name)) JsonMapping<T>::Read(*json, field, JsonPath(path_, name));
  }

  /// Fails on a property that no field has taken.
  void Finish() const;

private:
  const JsonValue* Take(std::string_view name);

  const JsonPath& path_;
  const std::vector<JsonValue::Member>& members_;
  std::vector<bool> isTaken_;
};

/// What a record's `Fields` is given for writing.
struct JsonWriter {
  template <class T>
  void operator()(std::string_view name, const T& field) {
    json.Append(std::string(name), JsonMapping<T>::Write(field));
  }

  JsonValue json = JsonValue::Object();
};

}  // namespace Engine
