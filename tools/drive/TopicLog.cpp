#include "drive/TopicLog.h"

#include <utility>

#include "engine/base/Bus.h"

namespace Drive {

using namespace Engine;

namespace {

/// Older ones are dropped, so that a soak run measures the game's memory and not this log's.
constexpr std::size_t kMostMessages = 20'000;

}  // namespace

TopicLog::TopicLog() {
  Bus::SetObserver([this](std::string_view topic, std::string payload) {
    unclaimed_.emplace(topic);
    messages_.push_back({std::string(topic), std::move(payload)});
    if (messages_.size() > kMostMessages) messages_.pop_front();
  });
}

TopicLog::~TopicLog() {
  Bus::SetObserver({});
}

JsonValue TopicLog::Take() {
  JsonValue list = JsonValue::Array();
  for (const auto& [topic, payload] : std::exchange(messages_, {})) {
    list.Append(JsonValue::Object({{"name", topic}, {"payload", payload}}));
  }
  return list;
}

}  // namespace Drive
