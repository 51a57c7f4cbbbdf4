#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/Ease.h"
#include "engine/base/Parse.h"

namespace Engine {

/// A value that changes over time, given by keys in time order. Before the first and after the last it stands still.
/// In content: "0: 1, 0.2: 1.2 OutBack, 0.4: 1", where an ease shapes the way into its key. A bare value is a constant.
template <class T>
struct KeyFrames {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
  };

  std::vector<Key> keys;

  explicit operator bool() const { return !keys.empty(); }
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  /// The value of the key last passed, for what cannot be blended. There must be a key.
  const T& Held(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return (next == keys.begin() ? next : std::prev(next))->value;
  }

  T Evaluate(float time, const T& withoutKeys = {}) const {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }
};

using Curve = KeyFrames<float>;

/// One key with its value still as text, for values that cannot be blended.
struct KeyText {
  float time = 0;
  std::string_view value;
  Ease ease = Ease::Linear;
};

std::vector<KeyText> SplitKeys(std::string_view text, Ease defaultEase = Ease::Linear);

template <class T>
void ParseValue(std::string_view text, KeyFrames<T>& frames, Ease defaultEase = Ease::Linear) {
  frames.keys.clear();
  for (const KeyText& key : SplitKeys(text, defaultEase)) {
    ParseValue(key.value, frames.keys.emplace_back(typename KeyFrames<T>::Key{key.time, T{}, key.ease}).value);
  }
}

}  // namespace Engine
