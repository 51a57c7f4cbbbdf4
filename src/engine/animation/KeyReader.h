#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Xml.h"

namespace Engine {

/// Reads the key attributes of one element, with that element's `ease` and `delay`.
class KeyReader {
public:
  KeyReader(const XmlElement& xml, Ease defaultEase)
      : xml_(xml), ease_(xml.Get("ease", defaultEase)), delay_(xml.Get("delay", 0.0f)) {}

  /// Leaves `frames` alone when the attribute is absent.
  template <class T>
  void Read(std::string_view attribute, KeyFrames<T>& frames) {
    const std::string* text = xml_.Find(attribute);
    if (!text) return;
    try {
      ParseValue(*text, frames, ease_);
    } catch (const Error& error) {
      xml_.Fail(fmt::format("{}: {}", attribute, error.what()));
    }
    if (!frames) xml_.Fail(fmt::format("{} has no keys", attribute));
    for (auto& key : frames.keys) key.time += delay_;
    lastKeyTime_ = std::max(lastKeyTime_, frames.Duration());
  }

  float LastKeyTime() const { return lastKeyTime_; }

private:
  const XmlElement& xml_;
  Ease ease_;
  float delay_;
  float lastKeyTime_ = 0;
};

}  // namespace Engine
