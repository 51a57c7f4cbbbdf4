#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/platform/Random.h"

// Tests and random picks for lists and maps.
namespace Zorvik {

bool IsNull(const auto& pointer) {
  return pointer == nullptr;
}
bool IsNotNull(const auto& pointer) {
  return !IsNull(pointer);
}

/// For a text, list or map that may be absent.
template <class Items>
bool IsNullOrEmpty(const std::optional<Items>& items) {
  return !items || items->empty();
}

/// Throws on an empty list.
template <class Items>
typename Items::value_type GetRandomItem(const Items& items) {
  return items.at(Random::Range(0, static_cast<int>(items.size())));
}

template <class Items>
void Shuffle(Items& items) {
  Random::Shuffle(items);
}

/// One item, with a chance in proportion to its weight; nothing when no item has any.
template <class T>
std::optional<T> RandomIndexByProb(const std::vector<T>& items, const std::vector<int>& weights) {
  if (weights.empty()) return std::nullopt;
  int roll = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    roll -= weights[i];
    if (roll < 0) return items.at(i);
  }
  return std::nullopt;
}

namespace Util {

/// `max` is left out.
inline int GetRandomInt(int min, int max) {
  return Random::Range(min, max);
}

/// `count` distinct items in random order, or as many as there are. A list shorter than `count` comes back as it is.
template <class T>
std::vector<T> CreateRandomList(std::vector<T> items, int count) {
  if (std::ssize(items) < count) return items;
  std::vector<T> picked;
  while (std::ssize(picked) < count && !items.empty()) std::erase(items, picked.emplace_back(GetRandomItem(items)));
  return picked;
}

}  // namespace Util
}  // namespace Zorvik
