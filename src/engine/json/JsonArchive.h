#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/json/JsonValue.h"

namespace Engine {

template <class T>
struct JsonMapping;

/// What a lenient read left out or put back to its default, one line each, naming the place.
using JsonMends = std::vector<std::string>;

/// The way from the root to the value being read. It is spelt out only for an error. A path given `JsonMends` reads
/// leniently, and so do the paths below it. One given an older copy of the value follows it down by key, so that a
/// field that does not read can be taken from the copy; not by index, as a list's items may have moved.
class JsonPath {
public:
  explicit JsonPath(std::string_view sourceName, JsonMends* mends = nullptr, const JsonValue* older = nullptr)
      : key_(sourceName), mends_(mends), older_(older) {}
  JsonPath(const JsonPath& parent, std::string_view key)
      : parent_(&parent),
        key_(key),
        mends_(parent.mends_),
        older_(parent.older_ ? parent.older_->Find(key) : nullptr) {}
  JsonPath(const JsonPath& parent, int index) : parent_(&parent), index_(index), mends_(parent.mends_) {}

  [[noreturn]] void Fail(std::string_view reason) const;

  bool IsLenient() const { return mends_ != nullptr; }
  /// Runs `read`. A lenient path notes what it throws, followed by `outcome`, and answers false; a strict one lets
  /// it through.
  template <class Action>
  bool Tolerates(Action read, std::string_view outcome) const;
  /// Fails, or when lenient notes the reason and what becomes of the value.
  void Refuse(std::string_view reason, std::string_view outcome) const;
  /// Notes, on a lenient path, what went wrong and what becomes of the value.
  void Note(const Error& error, std::string_view outcome) const {
    if (mends_) mends_->push_back(fmt::format("{}; {}", error.what(), outcome));
  }
  /// Notes, on a lenient path, a key that the object holds more than once, of which the last one is read. Strictly
  /// too the last one counts, silently.
  void NoteRepeated() const;
  /// What the older copy holds at this place, when it has a value there that reads.
  template <class T>
  std::optional<T> ReadOlder() const;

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
  JsonMends* mends_ = nullptr;
  const JsonValue* older_ = nullptr;
};

template <class T>
std::optional<T> JsonPath::ReadOlder() const {
  if (!older_) return std::nullopt;
  T value{};
  try {
    JsonMapping<T>::Read(*older_, value, JsonPath(key_));
  } catch (const Error&) {
    return std::nullopt;
  }
  return value;
}

template <class Action>
bool JsonPath::Tolerates(Action read, std::string_view outcome) const {
  if (!mends_) {
    read();
    return true;
  }
  try {
    read();
    return true;
  } catch (const Error& error) {
    Note(error, outcome);
    return false;
  }
}

/// What a record's `Fields` is given for reading.
class JsonReader {
public:
  JsonReader(const JsonValue& json, const JsonPath& path);

  /// Leniently, a value that does not read is taken from the older copy where that has one, and otherwise leaves the
  /// field at its default.
  template <class T>
  void operator()(std::string_view name, T& field) {
    const JsonValue* json = Take(name);
    if (!json) return;
    const JsonPath path(path_, name);
    if (!path.IsLenient()) return JsonMapping<T>::Read(*json, field, path);
    try {
      T value = field;
      JsonMapping<T>::Read(*json, value, path);
      field = std::move(value);
    } catch (const Error& error) {
      std::optional<T> older = path.template ReadOlder<T>();
      path.Note(error, older ? "it is taken from its copy" : "it keeps its default");
      if (older) field = std::move(*older);
    }
  }

  /// Fails on a property that no field has taken; leniently, it is left out.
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
