/*
 * Checks how repeated calls and routines are paced by frames and stopped by cancelling or by a
 * scene change.
 */
#include "core/util/MethodExeTool.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/engine/EngineTest.h"

namespace Zorvik::MethodExeTool {
namespace {

using MethodExeToolTest = EngineTest;

// Never ends by itself, so only the scene change can stop it.
Routine Idle() {
  while (true) co_await NextFrame();
}

TEST_F(MethodExeToolTest, CallsComeOnceAFrameAndEndWithTheScene) {
  int calls = 0;
  const Method count = std::make_shared<std::function<void()>>([&] { ++calls; });
  Invoke(count, 0.1f, 9);
  Invoke(count, 0.1f, 3);
  // Three intervals of 0.1 s fit into this frame, yet one call is made; the others follow in later
  // frames.
  World::Step(0.32f);
  EXPECT_EQ(calls, 1);
  Step(2);
  EXPECT_EQ(calls, 3);

  Invoke(count, 0.1f, 0);
  Wait(1);
  Invoke(count, 0.1f, 1);
  CancelInvoke(count);
  Wait(1);
  EXPECT_EQ(calls, 3);

  Invoke(count, 0.1f, 1);
  const RoutineHandle routine = StartRoutine(Idle());
  Assets::SupplyXml("Template", "<Node name='Next'/>");
  Scenes::Load("Next");
  Wait(1);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
}  // namespace Zorvik::MethodExeTool
