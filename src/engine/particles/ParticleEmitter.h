#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/particles/Particle.h"

namespace Engine {

class DrawList;
class Material;
class Node;

/// Everything that can be done with particles, whether a `ParticleSystem` or a `ParticleGraphic` draws them.
/// It starts over whenever it is switched on, so a pooled effect needs no call at all.
class ParticleEmitter {
public:
  /// Starts over; particles that are in the air stay.
  void Play();
  /// Makes no more particles; those that are in the air live on.
  void Stop() { isEmitting_ = false; }
  void Clear() { particles_.clear(); }

  /// Whether it still makes particles or has some in the air.
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  /// For every particle, those in the air too.
  void SetSprite(std::shared_ptr<Sprite> sprite) { settings_.sprites = {std::move(sprite)}; }
  ParticleSettings& Settings() { return settings_; }

protected:
  ParticleEmitter() = default;
  ~ParticleEmitter() = default;

  void DescribeParticles(Fields& fields);
  void Restart();
  /// `frame` takes the emitter's design pixels to the world, here and below.
  void AdvanceOneFrame(const Affine& frame);
  void DrawParticles(DrawList& list, const Affine& frame, Color tint, const Material* material) const;

private:
  void Advance(float seconds, const Affine& frame);
  void EmitOverTime(float seconds, const Affine& frame);
  void EmitAlongPath(float seconds, const Affine& frame);
  void Emit(int count, float age, const Affine& frame);

  ParticleSettings settings_;
  bool playOnEnable_ = true;
  bool unscaledTime_ = false;

  std::vector<Particle> particles_;
  ParticleRandom random_{0};
  bool isEmitting_ = false;
  bool needsPrewarm_ = false;
  bool isBurstDue_ = false;
  /// Within the current cycle; negative during the delay.
  float time_ = 0;
  // Fractions of a particle, carried to the next frame.
  float owedByTime_ = 0;
  float owedByPath_ = 0;
  std::optional<Vec2> lastOrigin_;
};

/// The same for every emitter on a node and under it.
namespace Particles {

void Play(Node& root);
void Stop(Node& root);
void Clear(Node& root);

}  // namespace Particles
}  // namespace Engine
