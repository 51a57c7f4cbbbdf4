/*
 * Parses JSON text into a JsonValue, either strictly or saving what it can of a broken text. The
 * library's SAX parser calls the Builder, which keeps the open containers on a stack and moves
 * each into its parent when it closes. Parse throws at the first failure; Salvage records it and
 * closes the objects that were still open. OverOlder then fills the gaps of those objects, and of
 * no others, from an older value.
 */
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/json/JsonSalvage.h"
#include "engine/json/JsonValue.h"

namespace Engine {
namespace {

/// Builds a value from the parser's events, without recursion. A number is added only at the next event, or at a
/// failure after it, so that one cut short by the end of the text is never taken for whole.
class Builder final : public nlohmann::json::json_sax_t {
public:
  /// A builder that salvages `text` keeps the failure instead of throwing it.
  Builder(std::string_view sourceName, std::string_view text, bool salvages)
      : sourceName_(sourceName), text_(text), salvages_(salvages) {}

  JsonValue TakeRoot() {
    AddPendingNumber();
    return std::move(root_);
  }
  JsonSalvage TakeSalvage(std::string failure);

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return AddNumber(value); }
  // The parser reports integers without a minus sign here. 9223372036854775807 still fits and
  // stays an integer; 9223372036854775808 is one too many and becomes a real.
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? AddNumber(value) : AddNumber(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return AddNumber(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Begin(JsonValue::Object()); }
  bool start_array(std::size_t) override { return Begin(JsonValue::Array()); }
  bool end_object() override { return End(); }
  bool end_array() override { return End(); }

  bool key(std::string& name) override {
    // The waiting number belongs to the previous key, so it has to go in before that key is
    // overwritten. In {"a":1,"b":2} the 1 is stored under "a" when "b" arrives.
    AddPendingNumber();
    open_.back().key = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    const std::string_view reason = message.substr(message.find(' ') + 1);  // Without the library's error code.
    if (!salvages_) throw Error("{}: {}", sourceName_, reason);
    // In {"a":1,"b":12 the text ends in a digit, so 12 may be the start of 123 and stays out. With
    // a space after it, 12 is known to be complete and is added. This comes before the place is
    // spelt out, as that counts the items already in a list.
    if (!EndsInNumber()) AddPendingNumber();
    failure_ = fmt::format("{}: {}", PlaceOfFailure(), reason);
    return false;
  }

  const std::string& Failure() const { return failure_; }

private:
  /// Whether the number last read may go on beyond the end of the text.
  bool EndsInNumber() const {
    return !text_.empty() && std::string_view("0123456789.eE+-").find(text_.back()) != std::string_view::npos;
  }

  /// The source, and the keys and indexes down to the value that was being read.
  std::string PlaceOfFailure() const {
    std::string place(sourceName_);
    // A list holds the items read so far, so its size is the index of the one that failed:
    // {"a":[1,2,x fails at .a[2].
    for (const auto& [key, container] : open_) {
      if (container.GetKind() == JsonValue::Kind::Array) {
        fmt::format_to(std::back_inserter(place), "[{}]", container.Items().size());
      } else if (key.empty()) {
        break;
      } else {
        fmt::format_to(std::back_inserter(place), ".{}", key);
      }
    }
    return place;
  }

  bool Begin(JsonValue container) {
    AddPendingNumber();
    // The root counts as the first level, so the 101st open container throws. While salvaging,
    // Salvage catches this and keeps its message as the failure.
    if (open_.size() >= JsonValue::kMaxDepth) throw Error("{}: is nested too deeply", sourceName_);
    open_.push_back({{}, std::move(container)});
    return true;
  }

  bool End() {
    // A number just before the closing bracket belongs to this container, so it goes in before the
    // container leaves the stack. Add then places the finished container in its parent, under the
    // key waiting there.
    AddPendingNumber();
    JsonValue finished = std::move(open_.back().value);
    open_.pop_back();
    return Add(std::move(finished));
  }

  bool AddNumber(JsonValue number) {
    AddPendingNumber();
    pendingNumber_ = std::move(number);
    return true;
  }

  void AddPendingNumber() {
    // The exchange empties the slot before Add runs. Add calls this method again, and would
    // recurse without end if the number were still there.
    if (pendingNumber_) Add(*std::exchange(pendingNumber_, std::nullopt));
  }

  bool Add(JsonValue value) {
    AddPendingNumber();
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (auto& [key, container] = open_.back(); container.GetKind() == JsonValue::Kind::Array) {
      container.Append(std::move(value));
    } else {
      container.Append(std::move(key), std::move(value));
    }
    return true;
  }

  std::string_view sourceName_;
  std::string_view text_;
  bool salvages_;
  /// The unfinished containers, each with the key that its next value will have.
  std::vector<JsonValue::Member> open_;
  JsonValue root_;
  std::optional<JsonValue> pendingNumber_;
  std::string failure_;
};

// Runs once the parser has stopped. For {"a":1,"b":{"c":2,"d":[3, the open list goes, the value
// becomes {"a":1,"b":{"c":2}}, and `unfinished` holds the root's empty key and "b".
JsonSalvage Builder::TakeSalvage(std::string failure) {
  JsonSalvage salvage{{}, std::move(failure), {}};
  if (open_.empty()) {
    if (salvage.IsWhole()) AddPendingNumber();
    // A null root after a failure counts as not begun, so that OverOlder falls back on the older
    // value.
    if (!salvage.IsWhole() && root_.IsNull()) salvage.unfinished.emplace_back();
    salvage.value = std::move(root_);
    return salvage;
  }
  // Cuts the stack at the outermost open list, which also drops the objects open inside that list.
  const auto firstList = std::ranges::find(open_, JsonValue::Kind::Array,
                                           [](const JsonValue::Member& open) { return open.value.GetKind(); });
  open_.erase(firstList, open_.end());
  if (open_.empty()) {
    salvage.unfinished.emplace_back();
    return salvage;
  }
  salvage.unfinished.emplace_back();
  // The keys are copied here before the next loop moves them away. An object's own key is held by
  // its parent, hence i - 1.
  for (std::size_t i = 1; i < open_.size(); ++i) salvage.unfinished.push_back(open_[i - 1].key);
  // Goes from the innermost object outwards, so that each one is complete before it moves into its
  // parent.
  for (std::size_t i = open_.size() - 1; i > 0; --i) {
    open_[i - 1].value.Append(std::move(open_[i - 1].key), std::move(open_[i].value));
  }
  salvage.value = std::move(open_.front().value);
  return salvage;
}

// Merges along the `deeper` keys alone. Older {"a":1,"b":{"c":2,"d":3}} under newer {"b":{"c":5}}
// with "b" as the deeper key gives {"b":{"c":5,"d":3},"a":1}. An object that closed properly is
// not merged, as a property missing from it was really absent from the text.
JsonValue LaidOver(const JsonValue& older, const JsonValue& newer, std::span<const std::string> deeper) {
  if (newer.IsNull()) return older;
  if (older.GetKind() != JsonValue::Kind::Object || newer.GetKind() != JsonValue::Kind::Object) return newer;
  JsonValue laid = newer;
  if (!deeper.empty()) {
    const JsonValue* olderInner = older.Find(deeper.front());
    const JsonValue* newerInner = newer.Find(deeper.front());
    if (olderInner && newerInner) laid.Set(deeper.front(), LaidOver(*olderInner, *newerInner, deeper.subspan(1)));
  }
  for (const JsonValue::Member& member : older.Members()) {
    if (!newer.Find(member.key)) laid.Append(member.key, member.value);
  }
  return laid;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, std::string_view sourceName) {
  Builder builder(sourceName, text, false);
  // The result needs no check, since a strict builder throws from parse_error.
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

JsonSalvage Salvage(std::string_view text, std::string_view sourceName) {
  Builder builder(sourceName, text, true);
  std::string failure;
  try {
    nlohmann::json::sax_parse(text, &builder);
    failure = builder.Failure();
  } catch (const Error& error) {
    // Reached when the builder itself throws, as it does for nesting that is too deep; the
    // parser's own errors come through Failure.
    failure = error.what();
  }
  return builder.TakeSalvage(std::move(failure));
}

JsonValue JsonSalvage::OverOlder(const JsonValue& older) const {
  if (unfinished.empty()) return value;
  // Skips the first entry, which stands for the root and is no key to look up.
  return LaidOver(older, value, std::span(unfinished).subspan(1));
}

}  // namespace Engine
