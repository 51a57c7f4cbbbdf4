#include "engine/animation/Timeline.h"

#include <algorithm>

namespace Engine {
namespace {

/// A loop much shorter than a frame would complete countless times in each.
constexpr float kShortestLength = 0.001f;

}  // namespace

void Timeline::ReadTimeline(const XmlElement& xml, float lastKeyTime) {
  name = xml.Require("name");
  for (const XmlElement& child : xml.children) {
    if (child.tag != "event") continue;
    child.AllowOnly({"time", "name"});
    events.push_back({child.Require<float>("time"), child.Require("name")});
  }
  std::ranges::stable_sort(events, {}, &Event::time);

  const float lastEventTime = events.empty() ? 0 : events.back().time;
  length = xml.Get("length", std::max(lastKeyTime, lastEventTime));
  if (length != 0 && length < kShortestLength) xml.Fail("is too short");
  if (lastEventTime > length) xml.Fail("has an event after its end");
}

}  // namespace Engine
