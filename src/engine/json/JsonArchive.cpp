/*
 * Reads JSON values into fields and names the place when one does not fit. A `JsonPath` is a chain
 * of keys and indices up to the root, spelt out when there is something to report. `JsonReader`
 * goes through the members of one object: a field asks for its own with `Take`, and `Finish`,
 * which must come after the last `Take`, refuses those that nobody asked for.
 */
#include "engine/json/JsonArchive.h"

#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

template <class Number>
Number NumericKey(const std::string& text, const JsonPath& path) {
  // The whole key must be a number within the range of `Number`, so "1.5", "7a" and an overflowing
  // key all fail here.
  const auto number = ParseNumber<Number>(text);
  if (!number) path.Fail(fmt::format("the key \"{}\" is not an integer", text));
  return *number;
}

}  // namespace

std::string JsonPath::Spell() const {
  // The root's key is the source name, so the third item of a list may read "JSON.items[2]".
  if (!parent_) return std::string(key_);
  return index_ >= 0 ? fmt::format("{}[{}]", parent_->Spell(), index_) : fmt::format("{}.{}", parent_->Spell(), key_);
}

void JsonPath::Fail(std::string_view reason) const {
  throw Error("{}: {}", Spell(), reason);
}

void JsonPath::NoteRepeated() const {
  if (mends_) mends_->push_back(fmt::format("{}: it is there more than once; the last is taken", Spell()));
}

void JsonPath::Refuse(std::string_view reason, std::string_view outcome) const {
  Tolerates([&] { Fail(reason); }, outcome);
}

// Puts the path before an error from a `JsonValue` accessor, which is given none. An action that
// calls `Fail` itself would get the path twice.
template <class Action>
decltype(auto) JsonPath::Locating(Action action) const {
  try {
    return action();
  } catch (const Error& error) {
    Fail(error.what());
  }
}

void JsonPath::Read(const JsonValue& json, bool& value) const {
  Locating([&] { value = json.AsBool(); });
}

void JsonPath::Read(const JsonValue& json, int& value) const {
  Locating([&] { value = json.AsInt(); });
}

void JsonPath::Read(const JsonValue& json, std::int64_t& value) const {
  Locating([&] { value = json.AsInt64(); });
}

void JsonPath::Read(const JsonValue& json, double& value) const {
  Locating([&] { value = json.AsDouble(); });
}

void JsonPath::Read(const JsonValue& json, float& value) const {
  double wide = 0;
  Read(json, wide);
  value = static_cast<float>(wide);
  // 1e39 is finite as a `double` but not as a `float`, so the check has to follow the narrowing.
  if (!std::isfinite(value)) Fail("the number is too large");
}

void JsonPath::Read(const JsonValue& json, std::string& value) const {
  Locating([&] { value = json.IsNull() ? std::string() : json.AsString(); });
}

void JsonPath::ReadKey(const std::string& text, int& key) const {
  key = NumericKey<int>(text, *this);
}

void JsonPath::ReadKey(const std::string& text, std::int64_t& key) const {
  key = NumericKey<std::int64_t>(text, *this);
}

const std::vector<JsonValue>& JsonPath::ItemsOf(const JsonValue& json) const {
  static const std::vector<JsonValue> kNone;
  // The action returns a pointer because a lambda with no stated return type would copy the list.
  // `kNone` is static, so that a reference to it outlives the call.
  return json.IsNull() ? kNone : *Locating([&] { return &json.Items(); });
}

const std::vector<JsonValue::Member>& JsonPath::MembersOf(const JsonValue& json) const {
  static const std::vector<JsonValue::Member> kNone;
  return json.IsNull() ? kNone : *Locating([&] { return &json.Members(); });
}

JsonReader::JsonReader(const JsonValue& json, const JsonPath& path)
    : path_(path), members_(path.MembersOf(json)), isTaken_(members_.size()) {}

const JsonValue* JsonReader::Take(std::string_view name) {
  const JsonValue* last = nullptr;
  bool isRepeated = false;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].key != name) continue;
    // Repeats are marked as well, or `Finish` would refuse the earlier ones as unknown.
    isTaken_[i] = true;
    isRepeated = last != nullptr;
    last = &members_[i].value;
  }
  if (isRepeated) JsonPath(path_, name).NoteRepeated();
  return last;
}

void JsonReader::Finish() const {
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (!isTaken_[i]) path_.Refuse(fmt::format("there is no field \"{}\"", members_[i].key), "it is left out");
  }
}

}  // namespace Engine
