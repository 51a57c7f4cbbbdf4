#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// Random numbers that are the same for the same seed on every machine and standard library.
class RandomSource {
public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when they are equal. When `max` is the lower, it is still the one
  /// left out.
  int Range(int min, int max);
  /// Both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 to 1, both included.
  float Value();

  template <class Items>
  void Shuffle(Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
      std::swap(items[count - 1], items[Range(0, count)]);
    }
  }

private:
  std::uint64_t state_;
};

/// The engine's sources. The application seeds them when it starts.
namespace Random {

/// For whatever decides the game.
RandomSource& Main();
/// For shuffling lists.
RandomSource& Shuffler();
/// For what is only seen (particles, shakes), so that changing an effect never changes a seeded game.
RandomSource& Cosmetic();

void Seed(std::uint64_t seed);
/// A seed that differs from run to run.
std::uint64_t FreshSeed();

inline int Range(int min, int max) {
  return Main().Range(min, max);
}

inline float Range(float min, float max) {
  return Main().Range(min, max);
}

inline float Value() {
  return Main().Value();
}

template <class Items>
void Shuffle(Items& items) {
  Shuffler().Shuffle(items);
}

}  // namespace Random
}  // namespace Engine
