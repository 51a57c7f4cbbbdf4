/*
 * Checks how a level's board is shown: parked out of sight and brought back, faded out, and viewed
 * at the depth of each camera state. Every test first builds a small board from a Sketch, then
 * works through EliminateManager and reads the result from the scene's nodes, sprites or camera.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/CameraManager.h"
#include "match3/board/Managers.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using BoardPresentationTest = LevelTest;

EliminateManager& Levels() {
  return EliminateManager::Instance();
}

TEST_F(BoardPresentationTest, TheBoardIsParkedAwayAndComesBackToItsPlace) {
  Build(Sketch{.rows = {"0 1 2", "1 2 0"}});
  const Ref<Node> root = Managers::board->AllBoardObj;
  const Vec3 place = root->Position();
  Levels().SetBoardActive(false);
  // Any place this far to the side will do; only the way back has to be exact.
  EXPECT_GT(root->Position().x, 1000);
  Levels().SetBoardActive(true);
  EXPECT_EQ(root->Position(), place);
}

TEST_F(BoardPresentationTest, AFadeOutCallsBackAfterItsTicksAndLeavesTheBoardSeeThrough) {
  Build(Sketch{.rows = {"0 1 2", "1 2 0"}});
  const double start = Time::Now();
  // Negative stands for not called yet, since the clock is read into it only by the callback.
  double heard = -1;
  Levels().PlayHideBoardAnim(0.2f, Levels(), [&] { heard = Time::Now(); });
  Wait(0.2f);
  EXPECT_LT(heard, 0);
  Wait(0.2f);
  ASSERT_GE(heard, 0);
  // The call comes no sooner than 0.22 s for a fade of 0.2 s, so the first wait must end without
  // it.
  EXPECT_GE(heard - start, 0.22 - 1e-6);
  const auto sprites = Managers::board->AllBoardObj->GetAllInChildren<SpriteRenderer>();
  ASSERT_FALSE(sprites.empty());
  EXPECT_FLOAT_EQ(sprites.front()->GetColor().a, 0);
}

TEST_F(BoardPresentationTest, CameraStatesSetDepthsAndAnUnknownOneTheDefault) {
  Build(Sketch{.rows = {"0 1 2", "1 2 0"}});
  const Ref<Camera> camera = CameraManager::MainCamera();
  // The cast lets numbers without a state through. 12 follows 11, which set 4, so -3 there is the
  // default being written and not a depth left over.
  const std::pair<int, float> cases[] = {{0, -7}, {4, -3}, {11, 4}, {12, -3}, {-1, -3}};
  for (const auto& [state, depth] : cases) {
    Levels().SetCameraState(camera, static_cast<EliminateCameraState>(state));
    EXPECT_EQ(camera->Depth(), depth) << state;
  }
  EXPECT_EQ(Levels().GetCamera(EliminateCameraType::Main), camera);
}

}  // namespace
}  // namespace Zorvik
