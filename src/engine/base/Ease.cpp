/*
 * Bends linear progress into eased progress. `Eased` finds the family and the form by arithmetic
 * on the enum's number, so `kFamilies` must keep the order of the enum's families.
 */
#include "engine/base/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr int kFormsPerFamily = 3;

// Four parabolas, each meeting the next at height 1: at x = 1, the first gives 1 and the second
// 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float kWidth = 2.75f;
  const auto arc = [x = t * kWidth](float centre, float top) { return (x - centre) * (x - centre) + top; };
  if (t < 1 / kWidth) return arc(0, 0);
  if (t < 2 / kWidth) return arc(1.5f, 0.75f);
  if (t < 2.5f / kWidth) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The In form of each family; the other two are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled first because a family may miss them: the exponential one gives about
  // 0.001 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  // OutQuad is 4 places after InSine: 4 / 3 picks family 1, and 4 % 3 picks form 1, Out.
  const int index = ToInt(ease) - ToInt(Ease::InSine);
  const auto in = kFamilies.at(index / kFormsPerFamily);
  switch (index % kFormsPerFamily) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace Engine
