#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Drive {

/// Hears everything that is published on the bus while it exists.
class TopicLog {
public:
  TopicLog();
  TopicLog(const TopicLog&) = delete;
  TopicLog& operator=(const TopicLog&) = delete;
  ~TopicLog();

  /// `[{"name", "payload"}, ...]` since the last call.
  Engine::JsonValue Take();

  /// Whether it was published since the player last acted. A yes uses that up.
  bool Claim(const std::string& topic) { return unclaimed_.erase(topic) > 0; }
  void PlayerActs() { unclaimed_.clear(); }

private:
  struct Message {
    std::string topic;
    std::string payload;
  };

  std::deque<Message> messages_;
  std::set<std::string> unclaimed_;
};

}  // namespace Drive
