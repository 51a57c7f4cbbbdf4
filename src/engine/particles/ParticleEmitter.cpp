/*
 * Moves emitters on frame by frame: it ages and drops particles, adds those that time and distance
 * owe, and draws the rest. AdvanceOneFrame leads to Advance, which calls EmitAlongPath and then
 * EmitOverTime, and both create through Emit, where the limit is enforced. Play resets the cycle
 * time, the owed fractions and the random numbers that these steps share.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// A looping cycle of zero length would never use up its time, and EmitOverTime would not return.
constexpr float kShortestCycle = 0.01f;

/// Gives each playing its seed, so that the same run shows the same particles.
ParticleRandom seeds(0);
// The generator outlives a run, so without this a second run in the same process would begin
// partway through the sequence.
const World::Hook kResetSeeds(Stage::ShutDown, [] { seeds = ParticleRandom(0); });

/// The length in the world of one design pixel.
float ScaleOf(const Affine& frame) {
  return glm::length(frame.x);
}

/// Adds `amount` to what is owed, and takes out the whole particles.
int TakeWhole(float& owed, float amount, int limit) {
  owed += std::max(amount, 0.0f);
  // Owing 0.75 and adding 1.5 makes 2.25: two are returned and 0.25 stays owed. Whatever exceeds
  // the limit is dropped, not carried over.
  const float whole = std::floor(owed);
  owed -= whole;
  return static_cast<int>(std::min(whole, static_cast<float>(limit)));
}

void ForEachEmitter(Node& root, void (ParticleEmitter::*action)()) {
  root.Walk([&](const Node& node) {
    for (const auto& component : node.Components()) {
      // The emitter is a base class beside the component's own, so it takes a dynamic cast to get
      // across to it.
      if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) (emitter->*action)();
    }
  });
}

}  // namespace

void ParticleEmitter::DescribeParticles(Fields& fields) {
  settings_.Describe(fields);
  fields("playOnEnable", playOnEnable_);
  fields("unscaledTime", unscaledTime_);
}

void ParticleEmitter::Restart() {
  Clear();
  // Stop matters here, as an emitter switched off while playing still has isEmitting_ set.
  playOnEnable_ ? Play() : Stop();
}

void ParticleEmitter::Play() {
  random_ = ParticleRandom(seeds.Next());
  isEmitting_ = true;
  isBurstDue_ = true;
  needsPrewarm_ = settings_.prewarm && settings_.loop;
  time_ = -settings_.delay;
  owedByTime_ = owedByPath_ = 0;
  // Nothing is emitted before the next update, by when the caller has put the effect in its place.
  lastOrigin_.reset();
}

void ParticleEmitter::AdvanceOneFrame(const Affine& frame) {
  // Runs through the delay and one longest life at once, so that a loop begins with its stream
  // filled. The path adds nothing, since Play has reset lastOrigin_.
  if (std::exchange(needsPrewarm_, false)) Advance(settings_.delay + settings_.life.max, frame);
  Advance(unscaledTime_ ? Time::UnscaledDelta() : Time::Delta(), frame);
}

void ParticleEmitter::Advance(float seconds, const Affine& frame) {
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Must come before EmitOverTime, which moves time_ on and may stop the emitter; the step that
  // ends the last cycle still leaves its trail.
  if (isEmitting_ && time_ >= 0 && settings_.spacing > 0) EmitAlongPath(seconds, frame);
  if (isEmitting_) EmitOverTime(seconds, frame);
  lastOrigin_ = frame.origin;
}

// Particles are born with the age that they would have by the end of the step, so a stream is even at any frame rate.
void ParticleEmitter::EmitOverTime(float seconds, const Affine& frame) {
  const float duration = std::max(settings_.duration, kShortestCycle);
  float from = std::max(time_, 0.0f);
  time_ += seconds;
  while (time_ >= 0) {
    if (std::exchange(isBurstDue_, false)) Emit(settings_.burst, time_, frame);
    const float to = std::min(time_, duration);
    for (int due = TakeWhole(owedByTime_, (to - from) * settings_.rate, settings_.limit); due > 0; --due) {
      // At a rate of 10, a first step of 0.25 s owes 2.5: two are born, aged 0.15 and 0.05, and
      // half a particle is carried over.
      Emit(1, time_ - to + (owedByTime_ + due - 1) / settings_.rate, frame);
    }
    if (time_ < duration) return;
    if (!settings_.loop) return Stop();
    // The overshoot opens the next cycle: with a duration of 1, a time of 1.2 becomes 0.2, and the
    // new burst is born at that age.
    time_ -= duration;
    from = 0;
    isBurstDue_ = true;
  }
}

void ParticleEmitter::EmitAlongPath(float seconds, const Affine& frame) {
  if (!lastOrigin_ || ScaleOf(frame) == 0) return;
  const float gaps = glm::distance(*lastOrigin_, frame.origin) / ScaleOf(frame) / settings_.spacing;
  Affine passed = frame;
  for (int due = TakeWhole(owedByPath_, gaps, settings_.limit); due > 0; --due) {
    // The share of the step's path that lies behind the emitter: 2.5 gaps give 0.6 and 0.2, which
    // is one and two gaps from the start.
    const float back = (owedByPath_ + due - 1) / gaps;
    passed.origin = Lerp(frame.origin, *lastOrigin_, back);
    Emit(1, seconds * back, passed);
  }
}

void ParticleEmitter::Emit(int count, float age, const Affine& frame) {
  for (count = std::min(count, settings_.limit - ParticleCount()); count > 0; --count) {
    Particle particle{random_.Next(), age, random_.In(settings_.life)};
    if (settings_.space == ParticleSpace::World) {
      particle.birthplace = frame.origin;
      particle.heading = glm::degrees(std::atan2(frame.x.y, frame.x.x));
    }
    // After a long step a particle may have outlived its life before it is stored.
    if (particle.age < particle.life) particles_.push_back(particle);
  }
}

void ParticleEmitter::DrawParticles(DrawList& list, const Affine& frame, Color tint, const Material* material) const {
  const bool isInWorld = settings_.space == ParticleSpace::World;
  const bool isAdditive = settings_.blend == ParticleBlend::Additive;
  Affine toWorld = isInWorld ? Affine::Of(Placement{.scale = Vec2(ScaleOf(frame))}) : frame;
  for (const Particle& particle : particles_) {
    const Particle::Look look = particle.Evaluate(settings_);
    if (!look.sprite) continue;
    if (isInWorld) toWorld.origin = particle.birthplace;
    const Sprite& sprite = *look.sprite;
    list.AddRect({sprite.texture.get(), material, isAdditive}, (toWorld * Affine::Of(look.placement)).ToMatrix(),
                 {-sprite.pivot * sprite.size, (1.0f - sprite.pivot) * sprite.size}, sprite.uv, look.color * tint);
  }
}

void Particles::Play(Node& root) {
  ForEachEmitter(root, &ParticleEmitter::Play);
}

void Particles::Stop(Node& root) {
  ForEachEmitter(root, &ParticleEmitter::Stop);
}

void Particles::Clear(Node& root) {
  ForEachEmitter(root, &ParticleEmitter::Clear);
}

}  // namespace Engine
