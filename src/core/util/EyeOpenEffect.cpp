#include <algorithm>

#include "core/app/SceneLoader.h"
#include "core/util/GlobalFunction.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Time.h"
#include "match3/props/effects/BloomPostEffect.h"
#include "ui/window/UIManager.h"

namespace Zorvik::GlobalFunction {
namespace {

constexpr int kIterations = 3;
constexpr int kSteps = 50;

/// A value of the bloom that falls in `kSteps` even steps.
struct Fall {
  float BloomPostEffect::*value;
  float from;
  float to;
  float secondsPerStep;
  /// Steps taken in the first frame: the haze's first step is due at once.
  int firstSteps;
};

constexpr Fall kDazzle{&BloomPostEffect::Intensity, 5, 1, 0.0575f, 0};
constexpr Fall kHaze{&BloomPostEffect::SoftThreshold, 1, 0, 0.02f, 1};

/// Takes the bloom off its camera however the routine that holds it ends.
struct BloomLease {
  ~BloomLease() {
    if (bloom) bloom->Destroy();
  }

  Ref<BloomPostEffect> bloom;
};

Routine Lower(Ref<BloomPostEffect> bloom, Fall fall) {
  float elapsed = 0;
  for (int step = 0; step < kSteps;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    step = std::min(static_cast<int>(elapsed / fall.secondsPerStep) + fall.firstSteps, kSteps);
    (*bloom).*fall.value = Lerp(fall.from, fall.to, static_cast<float>(step) / kSteps);
  }
}

Routine OpenEyes() {
  const BloomLease lease{UIManager::Instance().UICamera().GetNode().Add<BloomPostEffect>()};
  lease.bloom->Iterations = kIterations;
  lease.bloom->Intensity = kDazzle.from;
  lease.bloom->SoftThreshold = kHaze.from;
  co_await Lower(lease.bloom, kDazzle);
  co_await Lower(lease.bloom, kHaze);
}

}  // namespace

void PlayEyeOpenAnim() {
  StartRoutine(SceneLoader::Instance().SceneOwner(), OpenEyes());
}

}  // namespace Zorvik::GlobalFunction
