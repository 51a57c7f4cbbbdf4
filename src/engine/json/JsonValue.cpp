/*
 * Stores a JSON value as a kind and one member per sort of content, of which the kind tells which
 * counts. The typed getters go through Expect, which throws on the wrong kind, while Find and
 * FindPath answer null instead. Objects are plain lists of members searched from the front, which
 * keeps their order but makes each lookup linear.
 */
#include "engine/json/JsonValue.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

const char* Describe(JsonValue::Kind kind) {
  // Indexed by the enumerator's number, so the names must stay in the order of `Kind`.
  static constexpr std::array kNames = {"null",   "true or false", "an integer", "a real number",
                                        "a text", "an array",      "an object"};
  return kNames[static_cast<int>(kind)];
}

}  // namespace

JsonValue::JsonValue(Kind kind) : kind_(kind) {}
JsonValue::JsonValue() : JsonValue(Kind::Null) {}
JsonValue::JsonValue(std::nullptr_t) : JsonValue() {}
// A bool has no member of its own: it is kept as 0 or 1 in integer_, where AsBool reads it.
JsonValue::JsonValue(bool value) : kind_(Kind::Bool), integer_(value) {}
// Widened through its shortest text, so that 0.1f is written as 0.1.
JsonValue::JsonValue(float value) : JsonValue(ParseNumber<double>(fmt::to_string(value)).value_or(value)) {}
JsonValue::JsonValue(double value) : kind_(Kind::Real), real_(value) {}
JsonValue::JsonValue(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to bool
// before it converts to a string class.
JsonValue::JsonValue(const char* value) : JsonValue(std::string(value)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// The argument is already a separate value when the swaps begin, so a value can be assigned one of
// its own items. The old contents are destroyed with `other`.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  string_.swap(other.string_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

// Compares the kind too, so the integer 1 differs from the real 1.0. Members are compared in
// order: the same properties in another order are not equal.
bool JsonValue::operator==(const JsonValue& other) const = default;

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
  JsonValue array(Kind::Array);
  array.items_ = items;
  return array;
}

JsonValue JsonValue::Object(std::initializer_list<Member> members) {
  JsonValue object(Kind::Object);
  object.members_ = members;
  return object;
}

JsonValue JsonValue::Object() {
  return JsonValue(Kind::Object);
}

void JsonValue::Expect(Kind kind) const {
  if (kind_ != kind) throw Error("expected {}, found {}", Describe(kind), Describe(kind_));
}

bool JsonValue::AsBool() const {
  Expect(Kind::Bool);
  return integer_ != 0;
}

int JsonValue::AsInt() const {
  // AsInt64 checks the kind first, so integer_ is known to hold the number. 2147483648 is the
  // first positive value refused.
  if (!std::in_range<int>(AsInt64())) throw Error("{} does not fit in 32 bits", integer_);
  return static_cast<int>(integer_);
}

std::int64_t JsonValue::AsInt64() const {
  Expect(Kind::Integer);
  return integer_;
}

double JsonValue::AsDouble() const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  Expect(Kind::Real);
  return real_;
}

const std::string& JsonValue::AsString() const {
  Expect(Kind::String);
  return string_;
}

const std::vector<JsonValue>& JsonValue::Items() const {
  Expect(Kind::Array);
  return items_;
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
  Expect(Kind::Object);
  return members_;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  // Needs no check of the kind, as members_ is empty for anything but an object. Of repeated keys
  // the first is found. The pointer lasts until the object's members change.
  const auto found = std::ranges::find(members_, key, &Member::key);
  return found == members_.end() ? nullptr : &found->value;
}

const JsonValue* JsonValue::FindPath(std::string_view path) const {
  if (path.empty()) return this;
  const JsonValue* value = this;
  for (const std::string_view step : Split(path, '.')) {
    const auto index = ParseNumber<std::size_t>(step);
    // A step that is a number is tried as an index first, and as a key when there is no such item.
    // So "0" also finds a property named "0", and index 2 in a list of two leads to null.
    value = index && *index < value->items_.size() ? &value->items_[*index] : value->Find(step);
    if (!value) break;
  }
  return value;
}

JsonValue& JsonValue::Append(JsonValue item) {
  Expect(Kind::Array);
  items_.push_back(std::move(item));
  return *this;
}

JsonValue& JsonValue::Append(std::string key, JsonValue value) {
  Expect(Kind::Object);
  // Does not look for the key. The parser relies on this to keep a repeated key as two members,
  // for the reader to notice.
  members_.push_back({std::move(key), std::move(value)});
  return *this;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  const auto found = std::ranges::find(members_, key, &Member::key);
  // On a value that is no object nothing is found, and Append then throws.
  if (found == members_.end()) return Append(std::string(key), std::move(value));
  found->value = std::move(value);
  return *this;
}

}  // namespace Engine
