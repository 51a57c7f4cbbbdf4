#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/json/JsonValue.h"

namespace Engine {
namespace {

/// Builds a value from the parser's events, without recursion.
class Builder final : public nlohmann::json::json_sax_t {
public:
  explicit Builder(std::string_view sourceName) : sourceName_(sourceName) {}

  JsonValue TakeRoot() { return std::move(root_); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Begin(JsonValue::Object()); }
  bool start_array(std::size_t) override { return Begin(JsonValue::Array()); }
  bool end_object() override { return End(); }
  bool end_array() override { return End(); }

  bool key(std::string& name) override {
    open_.back().key = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    throw Error("{}: {}", sourceName_, message.substr(message.find(' ') + 1));  // Without the library's error code.
  }

private:
  bool Begin(JsonValue container) {
    if (open_.size() >= JsonValue::kMaxDepth) throw Error("{}: is nested too deeply", sourceName_);
    open_.push_back({{}, std::move(container)});
    return true;
  }

  bool End() {
    JsonValue finished = std::move(open_.back().value);
    open_.pop_back();
    return Add(std::move(finished));
  }

  bool Add(JsonValue value) {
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
  /// The unfinished containers, each with the key that its next value will have.
  std::vector<JsonValue::Member> open_;
  JsonValue root_;
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, std::string_view sourceName) {
  Builder builder(sourceName);
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

}  // namespace Engine
