#pragma once

#include <string>
#include <vector>

#include "engine/base/Xml.h"

namespace Engine {

/// What clips and skeleton animations have in common: a name, a length and events.
struct Timeline {
  struct Event {
    float time = 0;
    std::string name;
  };

  /// Takes `name`, `length` and the `<event>` children. Without a `length` it lasts until its last key or event.
  void ReadTimeline(const XmlElement& xml, float lastKeyTime);

  std::string name;
  float length = 0;
  /// In order of time.
  std::vector<Event> events;
};

/// A position on a timeline.
class Playhead {
public:
  /// Seconds into the current cycle.
  float Time() const { return time_; }
  /// Whether it has reached the timeline's end at least once.
  bool HasCompleted() const { return hasCompleted_; }

  /// Moves on, calling `onEvent(name)` for the events passed and `onCycle()` at each end of the timeline.
  /// Either returns false to stop at once, after which the playhead is not touched again.
  template <class OnEvent, class OnCycle>
  void Advance(const Timeline& timeline, bool loop, float seconds, OnEvent onEvent, OnCycle onCycle) {
    loop = loop && timeline.length > 0;
    if (hasCompleted_ && !loop) return;
    for (float target = time_ + std::max(seconds, 0.0f);; target -= timeline.length) {
      const bool reachesEnd = target >= timeline.length - kTolerance;
      time_ = reachesEnd ? timeline.length : std::max(target, 0.0f);
      while (nextEvent_ < timeline.events.size() && timeline.events[nextEvent_].time <= time_) {
        if (!onEvent(timeline.events[nextEvent_++].name)) return;
      }
      if (!reachesEnd) return;
      hasCompleted_ = true;
      if (loop) {
        time_ = 0;
        nextEvent_ = 0;
      }
      if (!onCycle() || !loop) return;
    }
  }

private:
  /// Thirty steps of a sixtieth make half a second, whichever way their sum is rounded.
  static constexpr float kTolerance = 1e-4f;

  float time_ = 0;
  std::size_t nextEvent_ = 0;
  bool hasCompleted_ = false;
};

}  // namespace Engine
