/*
 * Starts tweens, steps the clock at 60 frames a second and checks values, callback order and
 * endings. Callbacks append a letter to the journal, so its text shows which of them ran and in
 * what order.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { journal_ += letter; };
  }

  Ref<Node> node_ = Node::Create("a");
  std::string journal_;
};

TEST_F(TweenTest, TweensEndingTogetherCompleteInTheOrderOfStarting) {
  Tween::MoveLocalX(node_, 8, 0.25f).OnComplete(*node_, Note('a')).OnComplete(*node_, [&] {
    Tween::Delay(*node_, 0).OnComplete(*node_, Note('c'));
  });
  Tween::Scale(node_, 2, 0.24f).OnComplete(*node_, Note('b'));
  // 0.25 s is 15 frames and 0.24 s is 14.4, so both tweens end on the 15th frame. The zero delay
  // started from a callback completes one frame later.
  Step(15);
  EXPECT_EQ(journal_, "ab");
  EXPECT_EQ(node_->LocalPosition().x, 8);
  Step();
  EXPECT_EQ(journal_, "abc");
}

TEST_F(TweenTest, EndsSilentlyWithNodeOwnerGroupOrKill) {
  Scope level;
  const auto doomed = Node::Create("doomed");
  const auto killed = Node::Create("killed");
  Tween::Scale(doomed, 2, 0.1f).OnComplete(Owner::Run(), Note('a'));
  Tween::Scale(killed, 2, 0.1f).OnComplete(Owner::Run(), Note('b'));
  Tween::Scale(node_, 2, 0.1f).OwnedBy(level).OnComplete(Owner::Run(), Note('c'));
  Tween::Scale(node_, 2, 0.1f).SetGroup(TweenGroup::Scene).OnComplete(Owner::Run(), Note('d'));
  // A callback has an owner apart from the tween's. Resetting the level drops e, but the tween
  // runs on and still reaches the second callback.
  Tween::Scale(node_, 2, 0.1f).OnComplete(level, Note('e')).OnComplete(Owner::Run(), Note('!'));
  Step();
  doomed->Destroy();
  Tween::KillAll(killed);
  level.Reset();
  Tween::KillGroup(TweenGroup::Scene);
  Wait(0.2f);

  EXPECT_EQ(journal_, "!");
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceStepsStartWhereTheLastLeftOffAndLoop) {
  const Tween sequence = Tween::Sequence(*node_)
                             .Append(Tween::MoveLocalX(node_, 10, 0.5f, Ease::Linear))
                             .Join(Tween::MoveLocalY(node_, 4, 0.25f))
                             .AppendCallback(Note('m'))
                             .Append(Tween::MoveLocalX(node_, 0, 0.5f, Ease::Linear))
                             .SetLoops(2)
                             .OnComplete(*node_, Note('e'));
  // After 0.75 s the first move and the joined one are done, and the second move is halfway back
  // from 10, at 5.
  Step(45);
  EXPECT_THAT(node_->LocalPosition(), IsNear(Vec3(5, 4, 0)));
  sequence.Complete();
  // Completing by hand still runs the callback of the second loop before the final one.
  EXPECT_EQ(journal_, "mme");
  EXPECT_EQ(node_->LocalPosition().x, 0);
}

TEST_F(TweenTest, UnscaledYoyoRunsWhileTimeStands) {
  Time::SetScale(0);
  Tween::MoveLocalX(node_, 10, 0.5f, Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).SetUnscaled();
  Tween::MoveLocalY(node_, 10, 0.5f);
  // 66 frames are 1.1 s: half a second of delay, half a second out to 10, and a fifth of the way
  // back, to 8. The scaled tween stays at 0.
  Step(66);
  EXPECT_THAT(node_->LocalPosition(), IsNear(Vec3(8, 0, 0)));
}

TEST_F(TweenTest, PathsAreTravelledAtAnEvenSpeed) {
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
  const Tween tween = Tween::MoveAlong(node_, Path::Polyline(points), 2, Ease::Linear).SetSpeedBased();
  // With a speed of 2, one second covers 2 of the path's 4 units: 1 along the first edge and 1 up
  // the second.
  Step(60);
  EXPECT_THAT(node_->Position(), IsNear(Vec3(1, 1, 0)));
  Step(60);
  EXPECT_TRUE(tween.IsDone());

  EXPECT_THAT(Path::CatmullRom({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}).PointAt(0.5f), IsNear(Vec3(2, 2, 0)));
  EXPECT_THAT(Path::Bezier({{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}}).PointAt(0.5f), IsNear(Vec3(1, 3, 0)));
}

TEST_F(TweenTest, FollowingOutlivesItsGoal) {
  const auto goal = Node::Create("goal");
  Tween::Follow(node_, goal, 0.5f);
  goal->SetPosition({3, 3, 0});
  Step(5);
  // The follower has not arrived yet, so it must finish the way to the goal's last position.
  goal->Destroy();
  Wait(0.5f);
  EXPECT_THAT(node_->Position(), IsNear(Vec3(3, 3, 0)));
}

}  // namespace
}  // namespace Engine
