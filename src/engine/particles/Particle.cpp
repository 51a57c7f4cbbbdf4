/*
 * Works out how a particle looks at a given age straight from its seed and settings, without
 * stepping through time or keeping state between calls. Evaluate restarts the random numbers from
 * the seed, so a particle gets the same launch, sprite and colour at each age. That holds only
 * while the draws keep their order: adding, removing or moving one changes all that follow it.
 */
#include "engine/particles/Particle.h"

#include <numbers>

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Below this the formula for drag loses its precision, and the drag cannot be seen.
constexpr float kLeastDrag = 0.01f;

struct Motion {
  Vec2 position;
  Vec2 velocity;
};

Vec2 UnitVector(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

Vec2 Turned(Vec2 vector, float degrees) {
  return degrees == 0 ? vector : Affine::Of(Placement{.rotation = degrees}).Direction(vector);
}

Motion Launch(const ParticleSettings& settings, ParticleRandom& random) {
  float outward = random.Fraction() * kFullTurn;
  Vec2 fraction(0);
  switch (settings.shape) {
    case ParticleShape::Point: break;
    // The square root spreads the points evenly over the area: a quarter of a disc lies within
    // half its radius, and a draw of 0.25 gives just that half.
    case ParticleShape::Disc: fraction = UnitVector(outward) * std::sqrt(random.Fraction()); break;
    case ParticleShape::Ring: fraction = UnitVector(outward); break;
    case ParticleShape::Box:
      fraction = {random.In({-1, 1}), random.In({-1, 1})};
      // Points away from the centre through the chosen spot, in place of the angle drawn above.
      outward = std::atan2(fraction.y, fraction.x);
      break;
  }
  const float aim = settings.direction ? glm::radians(*settings.direction) : outward;
  // `spread` is the whole angle: 90 scatters up to 45 degrees to either side.
  const float scatter = glm::radians(settings.spread) * (random.Fraction() - 0.5f);
  return {fraction * settings.area * 0.5f, UnitVector(aim + scatter) * random.In(settings.speed)};
}

/// Solves v' = gravity - drag * v.
Motion Fly(Motion start, Vec2 gravity, float drag, float age) {
  if (drag < kLeastDrag) {
    // Plain constant acceleration. Along one axis, velocity 10 and gravity 2 give after 3 seconds
    // a distance of (10 + 3) * 3 = 39 and a velocity of 16.
    return {start.position + (start.velocity + gravity * age * 0.5f) * age, start.velocity + gravity * age};
  }
  // With drag the velocity settles at gravity / drag, and what it had beyond that fades
  // exponentially. Gravity 10 and drag 2 settle at 5.
  const Vec2 terminal = gravity / drag;
  const Vec2 excess = start.velocity - terminal;
  const float decay = std::exp(-drag * age);
  return {start.position + terminal * age + excess * (1 - decay) / drag, terminal + excess * decay};
}

template <class T>
const T& Pick(const std::vector<T>& items, float fraction) {
  // A fraction of 1, as at the end of life, would point one past the end, hence the limit. The
  // list must not be empty, or size() - 1 wraps around; both callers check that.
  return items[std::min(static_cast<std::size_t>(fraction * items.size()), items.size() - 1)];
}

}  // namespace

std::uint32_t ParticleRandom::Next() {
  std::uint32_t bits = state_ += 0x9E3779B9u;
  bits = (bits ^ bits >> 16) * 0x21F0AAADu;
  bits = (bits ^ bits >> 15) * 0x735A2D97u;
  return bits ^ bits >> 15;
}

Particle::Look Particle::Evaluate(const ParticleSettings& settings) const {
  ParticleRandom random(seed);
  const float progress = Clamp01(age / life);
  Look look;
  if (!settings.sprites.empty()) {
    look.sprite = Pick(settings.sprites, settings.flipbook ? progress : random.Fraction()).get();
  }
  // Also guards the divisions by the sprite's size below.
  if (!look.sprite) return look;

  const Motion launch = Launch(settings, random);
  Motion motion =
      Fly({Turned(launch.position, heading), Turned(launch.velocity, heading)}, settings.gravity, settings.drag, age);
  const float orbit = random.In(settings.orbit) * age;
  motion = {Turned(motion.position, orbit), Turned(motion.velocity, orbit)};
  if (const float sway = random.In(settings.sway); sway != 0 && settings.swayPeriod > 0) {
    const float phase = random.Fraction() * kFullTurn;
    // Taking off the sine at the start makes the sway zero at age 0, so the particle still begins
    // at its launch position.
    motion.position.x += sway * (std::sin(phase + kFullTurn * age / settings.swayPeriod) - std::sin(phase));
  }

  Placement& placement = look.placement;
  placement.position = motion.position;
  placement.rotation = random.In(settings.rotation);
  placement.rotation += random.In(settings.spin) * age;
  // Stretching lengthens the sprite along its x axis, so it needs that axis to lie along the
  // motion even when `align` is off.
  const bool followsVelocity = settings.align || settings.stretch != 0;
  placement.rotation += followsVelocity ? glm::degrees(std::atan2(motion.velocity.y, motion.velocity.x)) : heading;

  const float width = random.In(settings.width);
  // A width of 32 on a sprite 64 wide scales both axes by 0.5. A width of zero or less keeps the
  // sprite's own size.
  placement.scale = settings.scaleOverLife.Evaluate(progress, Vec2(1)) * (width > 0 ? width / look.sprite->size.x : 1);
  placement.scale.x += settings.stretch * glm::length(motion.velocity) / look.sprite->size.x;
  // The cosine imitates a turn about the sprite's x axis: at 90 degrees the height is zero, and at
  // 180 the sprite is mirrored.
  placement.scale.y *= std::cos(glm::radians(random.In(settings.tumble) * age));

  look.color = settings.colorOverLife.Evaluate(progress, Color::White());
  look.color.a *= settings.alphaOverLife.Evaluate(progress, 1);
  if (!settings.colors.empty()) look.color = look.color * Pick(settings.colors, random.Fraction());
  return look;
}

}  // namespace Engine
