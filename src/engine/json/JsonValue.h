#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Any JSON value. An object keeps its properties in order.
class JsonValue {
public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  struct Member;

  static constexpr int kMaxDepth = 100;

  JsonValue();
  JsonValue(std::nullptr_t);
  JsonValue(bool value);
  template <std::integral Integer>
  JsonValue(Integer value) : JsonValue(Kind::Integer) {
    integer_ = static_cast<std::int64_t>(value);
  }
  JsonValue(float value);
  JsonValue(double value);
  JsonValue(std::string value);
  JsonValue(std::string_view value);
  JsonValue(const char* value);
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(JsonValue other) noexcept;
  ~JsonValue();

  static JsonValue Array(std::initializer_list<JsonValue> items = {});
  /// `JsonValue::Object({{"ok", true}, {"lives", 5}})`
  static JsonValue Object(std::initializer_list<Member> members);
  static JsonValue Object();

  /// Throws an `Error` that names `sourceName` and the line.
  static JsonValue Parse(std::string_view text, std::string_view sourceName = "JSON");
  /// Plain ASCII with no white space: other characters are escaped as UTF-16 units, and reals are in their shortest
  /// form.
  std::string ToText() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }

  // These throw an `Error` on a value of another kind. An integer will do for a real.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const std::vector<JsonValue>& Items() const;
  const std::vector<Member>& Members() const;

  /// An object's property; null when it is absent or this is no object.
  const JsonValue* Find(std::string_view key) const;
  /// Follows keys and indexes parted by dots, as in "level.goals.0"; null when that leads nowhere.
  const JsonValue* FindPath(std::string_view path) const;

  /// Adds to an array.
  JsonValue& Append(JsonValue item);
  /// Adds to an object a key that it does not have yet.
  JsonValue& Append(std::string key, JsonValue value);
  /// Adds or replaces an object's property.
  JsonValue& Set(std::string_view key, JsonValue value);

  bool operator==(const JsonValue& other) const;

private:
  explicit JsonValue(Kind kind);
  void Expect(Kind kind) const;

  Kind kind_;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::vector<Member> members_;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;

  bool operator==(const Member&) const = default;
};

}  // namespace Engine
