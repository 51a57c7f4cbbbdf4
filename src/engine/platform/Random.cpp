/*
 * Steps a 64-bit state by a constant and mixes each step into a result, from which ranges and
 * fractions are cut. The three shared sources have states of their own, so drawing from one never
 * moves another.
 */
#include "engine/platform/Random.h"

#include <cstdlib>
#include <random>

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
  // Equal ends would make the count 0, which cannot divide; no number is drawn for them.
  if (min == max) return min;
  // 64 bits over at most 2^32 values leave no bias that could be measured.
  const auto count = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
  const auto distance = static_cast<std::int64_t>(Next() % count);
  // Range(5, 2) has a count of 3, so distances 0 to 2 give 5, 4 and 3.
  return static_cast<int>(min < max ? min + distance : min - distance);
}

float RandomSource::Value() {
  constexpr std::uint64_t kLargest = (1 << 24) - 1;  // As many bits as a float holds exactly.
  return static_cast<float>(Next() & kLargest) / kLargest;
}

namespace Random {
namespace {

RandomSource mainSource(1);
RandomSource shuffler(2);
RandomSource cosmetic(3);

}  // namespace

RandomSource& Main() {
  return mainSource;
}

RandomSource& Shuffler() {
  return shuffler;
}

RandomSource& Cosmetic() {
  return cosmetic;
}

void Seed(std::uint64_t seed) {
  RandomSource seeds(seed);
  // The order matters: another one gives the sources other numbers for the same seed.
  for (RandomSource* source : {&mainSource, &shuffler, &cosmetic}) *source = RandomSource(seeds.Next());
}

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace Random
}  // namespace Engine
