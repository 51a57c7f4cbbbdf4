#pragma once

#include <memory>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Engine {

class Fields;
struct Sprite;

ENGINE_ENUM(ParticleShape, Point, Disc, Ring, Box);
ENGINE_ENUM(ParticleSpace, Local, World);
ENGINE_ENUM(ParticleBlend, Normal, Additive);

/// Each particle draws its own value from between the two. Spelt "2..5", or as one number.
struct FloatRange {
  float min = 0;
  float max = min;
};

void ParseValue(std::string_view text, FloatRange& range);

/// How an emitter makes particles and how they live, in design pixels, seconds and degrees. See docs/particles.md.
struct ParticleSettings {
  void Describe(Fields& fields);

  // When they are born.
  int burst = 0;
  float rate = 0;
  float spacing = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;
  int limit = 300;

  // Where, and how they move.
  ParticleShape shape = ParticleShape::Point;
  Vec2 area{0};
  ParticleSpace space = ParticleSpace::Local;
  FloatRange life{1};
  FloatRange speed;
  /// Away from the centre when absent.
  std::optional<float> direction;
  float spread = 0;
  Vec2 gravity{0};
  float drag = 0;
  FloatRange orbit;
  FloatRange sway;
  float swayPeriod = 2;

  // How they look.
  std::vector<std::shared_ptr<Sprite>> sprites;
  bool flipbook = false;
  ParticleBlend blend = ParticleBlend::Normal;
  std::vector<Color> colors;
  /// The width; zero is the sprite's own.
  FloatRange width;
  FloatRange rotation;
  FloatRange spin;
  FloatRange tumble;
  bool align = false;
  float stretch = 0;
  KeyFrames<Vec2> scaleOverLife;
  KeyFrames<float> alphaOverLife;
  KeyFrames<Color> colorOverLife;
};

}  // namespace Engine
