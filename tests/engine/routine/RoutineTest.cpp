/*
 * Runs coroutines on the engine's frame loop and checks on which frames they resume and what ends
 * them. The bodies note the current frame number, so the recorded list shows both timing and how
 * far a routine got.
 */
#include "engine/routine/Routine.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class RoutineTest : public EngineTest {
protected:
  void Note() { frames_.push_back(Time::FrameCount()); }

  Routine Inner() {
    Note();
    co_await NextFrame();
  }

  Routine WaitInEveryWay(Ref<Node> node) {
    co_await Inner();
    Note();
    co_await EndOfFrame();
    Note();
    co_await Seconds(0.49f);
    Note();
    co_await Tween::Scale(node, 2, 0.25f);
    Note();
  }

  Routine Forever([[maybe_unused]] std::shared_ptr<int> held) {
    for (;;) co_await Inner();
  }

  Routine StopItself() {
    co_await NextFrame();
    handle_.Stop();
    // Stopping does not cut the body short: it runs on to its next wait, so this note counts. The
    // inner routine awaited after it never begins, which leaves one note in all.
    Note();
    co_await Inner();
    ADD_FAILURE();
  }

  static Routine Fail() {
    co_await NextFrame();
    throw Error("a routine fails");
  }

  static Routine FailWithin() {
    co_await Fail();
    ADD_FAILURE();
  }

  std::vector<std::int64_t> frames_;
  RoutineHandle handle_;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsEndOnTime) {
  const auto node = Node::Create("a");
  handle_ = StartRoutine(*node, WaitInEveryWay(node));
  Wait(1);
  // At 60 frames a second, 0.49 s is 29.4 frames and so ends on the 30th, from 1 to 31; the
  // tween's 0.25 s takes 15 more, to 46.
  EXPECT_THAT(frames_, testing::ElementsAre(0, 1, 1, 31, 46));
  EXPECT_TRUE(handle_.IsDone());
}

TEST_F(RoutineTest, EndsWithItsOwnerAndFreesWhatItHolds) {
  const auto node = Node::Create("a");
  const auto held = std::make_shared<int>();
  StartRoutine(*node, Forever(held));
  Step();
  node->Destroy();
  Step(3);
  EXPECT_EQ(frames_.size(), 2u);
  // The routine's own copy of the pointer is gone, so its frame has been freed and not merely left
  // unresumed.
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, MayStopItselfOrFail) {
  handle_ = StartRoutine(Owner::Run(), StopItself());
  StartRoutine(Owner::Run(), FailWithin());
  Step(3);
  EXPECT_EQ(frames_.size(), 1u);
  EXPECT_EQ(RoutineCount(), 0);
  ExpectProblems(1, 0);
}

}  // namespace
}  // namespace Engine
