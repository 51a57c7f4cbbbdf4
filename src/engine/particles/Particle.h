#pragma once

#include <cstdint>

#include "engine/animation/Affine.h"
#include "engine/particles/ParticleSettings.h"

namespace Engine {

/// The particles' own random numbers, so that effects never disturb those of the game.
class ParticleRandom {
public:
  explicit ParticleRandom(std::uint32_t seed) : state_(seed) {}

  std::uint32_t Next();
  /// From 0 up to, but not including, 1.
  float Fraction() { return static_cast<float>(Next() >> 8) / (1 << 24); }
  float In(FloatRange range) { return Lerp(range.min, range.max, Fraction()); }

private:
  std::uint32_t state_;
};

/// All that is kept of a particle. Its place and look follow from its seed and age, and are worked out only for
/// drawing.
struct Particle {
  struct Look {
    /// Null when the emitter has no sprites.
    const Sprite* sprite = nullptr;
    /// In design pixels from the emitter, or in world space from `birthplace`.
    Placement placement;
    Color color;
  };

  Look Evaluate(const ParticleSettings& settings) const;

  std::uint32_t seed = 0;
  float age = 0;
  float life = 1;
  /// In world space: where the emitter stood at the birth, and how it was turned.
  Vec2 birthplace{0};
  float heading = 0;
};

}  // namespace Engine
