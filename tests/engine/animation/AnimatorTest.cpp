/*
 * Drives an animator controller frame by frame and checks which state it is in and what its clips
 * have done to the node. SetUp supplies the controller as XML and spawns a node that begins in its
 * enter state; the tests then set integers or triggers and step on. The frame counts rely on sixty
 * steps to the second.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

// Registered by name before the tests run. The jump state's exitHook refers to that name, so a
// renamed node proves that the state was left.
const RegisterExitHook kHook("Rename", [](Animator& animator) { animator.GetNode().SetName("left"); });

class AnimatorTest : public EngineTest {
protected:
  void SetUp() override {
    Assets::SupplyXml(R"(<Assets>
      <Clip name="Jump"><track y="0: 0, 1: 60"/></Clip>
      <Controller name="box" start="enter">
        <clip name="enter"><track x="0: 0, 0.5: 30"/></clip>
        <clip name="wiggle" loop="true"><track rot="0: 0, 1: 60"/></clip>
        <state name="jump" clip="Jump" speed="2" exitHook="Rename"/>
        <state name="rest"/>
        <transition to="jump" when="Jump"/>
        <transition from="enter jump" to="rest"/>
        <transition to="wiggle" when="stage == 1"/>
        <transition from="wiggle" to="rest" when="stage != 1" atEnd="true"/>
      </Controller></Assets>)");
    node = Spawn(R"(<Animator name="box" controller="box"/>)");
    animator = node->Get<Animator>();
  }

  Ref<Node> node;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, FollowsEndsAndStandingConditions) {
  Step(29);
  EXPECT_EQ(animator->CurrentState(), "enter");
  Step(2);
  EXPECT_EQ(animator->CurrentState(), "rest");

  animator->SetInteger("stage", 1);
  Step(30);
  EXPECT_NEAR(node->LocalRotation().z, 30, 0.01) << "a standing condition must not restart its state";

  // The loop is at frame 30 of 60 here and atEnd holds the transition back: frame 50 is still
  // wiggle, frame 61 is past the end.
  animator->SetInteger("stage", 2);
  Step(20);
  EXPECT_EQ(animator->CurrentState(), "wiggle");
  Step(11);
  EXPECT_EQ(animator->CurrentState(), "rest");
}

TEST_F(AnimatorTest, ATriggerWorksOnceAndLeavingRunsTheHook) {
  animator->SetTrigger("Jump");
  // At speed 2, 15 frames play half a second of the clip, so y is half of 60.
  Step(15);
  EXPECT_NEAR(node->LocalPosition().y, 30, 0.01);
  EXPECT_EQ(node->Name(), "box");

  Step(30);
  EXPECT_EQ(animator->CurrentState(), "rest");
  EXPECT_EQ(node->Name(), "left");
}

TEST_F(AnimatorTest, DisablingPausesButSwitchingTheNodeStartsOver) {
  Step(10);
  animator->SetEnabled(false);
  Step(10);
  animator->SetEnabled(true);
  EXPECT_NEAR(node->LocalPosition().x, 10, 0.01);

  // Switching the node off must drop this pending trigger too, or jump would take over from enter
  // after the restart.
  animator->SetTrigger("Jump");
  node->SetActive(false);
  node->SetActive(true);
  Step(5);
  EXPECT_EQ(animator->CurrentState(), "enter");
  EXPECT_NEAR(node->LocalPosition().x, 5, 0.01);
}

TEST_F(AnimatorTest, UnknownStatesAreRefused) {
  EXPECT_FALSE(animator->Play("fly"));
  EXPECT_EQ(animator->CurrentState(), "enter");
  ExpectProblems(0, 1);
  EXPECT_THROW(Spawn(R"(<Animator name="a"><state name="s"/><transition to="fly"/></Animator>)"), Error);
}

}  // namespace
}  // namespace Engine
