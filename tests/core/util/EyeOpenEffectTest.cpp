/*
 * Plays the eye-opening effect in the hall and watches the bloom on the UI camera's node: its
 * fade, its removal with the scene, and the step from dazzle to haze. The hall must be up before
 * the effect is started.
 */
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/util/GlobalFunction.h"
#include "engine/render/Camera.h"
#include "match3/props/effects/BloomPostEffect.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

class EyeOpenEffectTest : public Drive::GameTest {
protected:
  // Looked up afresh at each call, since the effect takes the component away again and a kept
  // reference would go stale.
  static Ref<BloomPostEffect> Bloom() { return UIManager::Instance().UICamera().GetNode().Get<BloomPostEffect>(); }
};

TEST_F(EyeOpenEffectTest, TheBloomFadesAndGoesAlsoWithItsScene) {
  Run("hall");
  GlobalFunction::PlayEyeOpenAnim();
  Step(2);
  ASSERT_TRUE(Bloom());
  EXPECT_FLOAT_EQ(Bloom()->Intensity, 5);
  Wait(5);
  EXPECT_FALSE(Bloom()) << "the effect ends by itself after about four seconds";

  GlobalFunction::PlayEyeOpenAnim();
  Wait(1);
  ASSERT_TRUE(Bloom());
  EXPECT_LT(Bloom()->Intensity, 5);
  GameDriver::Instance().GoBackToHallScene(0);
  Game().Until([] { return !SceneLoader::Instance().IsLoading(SceneType::HallScene); }, "the hall scene", 1);
  Step(2);
  EXPECT_FALSE(Bloom()) << "leaving the scene took the bloom away";
}

TEST_F(EyeOpenEffectTest, TheHazeTakesItsFirstStepInTheFrameAfterTheDazzle) {
  Run("hall");
  GlobalFunction::PlayEyeOpenAnim();
  // Stops in the frame where the intensity reaches 1, so the single step below is the very next
  // frame.
  Game().Until([] { return Bloom() && Bloom()->Intensity == 1; }, "the dazzle's end", 4);
  EXPECT_FLOAT_EQ(Bloom()->SoftThreshold, 1);
  Step(1);
  ASSERT_TRUE(Bloom());
  EXPECT_FLOAT_EQ(Bloom()->SoftThreshold, 0.98f) << "the haze's first step is due at once, not a step later";
}

}  // namespace
}  // namespace Zorvik
