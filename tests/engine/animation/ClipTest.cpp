/*
 * Plays clips written as XML on a small tree and checks the values they leave on nodes and
 * renderers, both midway and after the end. Most tests build the tree through Make, which fills
 * root, player and a, then start a clip and step at sixty frames to the second. They also cover
 * what is left behind when a clip is cut short, events that destroy nodes, and idle motion, which
 * needs no clip.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ClipTest : public EngineTest {
protected:
  // Puts the clips inside a player whose children are a, at (10, 20) with scale 2 and a renderer,
  // and b, a bare node. Tests depend on these rest values.
  void Make(std::string_view clips) {
    root = Spawn(fmt::format(R"(<ClipPlayer name="root">{}
                                  <SpriteRenderer name="a" pos="10 20" scale="2"/><Node name="b"/>
                                </ClipPlayer>)",
                             clips));
    player = root->Get<ClipPlayer>();
    a = root->Find("a");
  }

  Ref<Node> root, a;
  Ref<ClipPlayer> player;
};

TEST_F(ClipTest, MovesNodesAndFieldsAndHoldsTheLastFrame) {
  Assets::SupplyPicture("shut", Bitmap(2, 2));
  Make(R"(<clip name="go">
            <track path="a" x="0: 0, 1: 100" alpha="0: 1, 1: 0 InQuad" sprite="0: , 0.75: shut" sortingOrder="0: 0, 1: 8"/>
            <track path="a b" stagger="0.5" rot="0: 0, 0.5: 90"/>
            <track path="b" active="0: false, 0.25: true"/>
          </clip>)");
  const SpriteRenderer& renderer = *a->Get<SpriteRenderer>();
  const Ref<Node> b = root->Find("b");

  player->Play("go");
  EXPECT_THAT(a->LocalPosition(), IsNear(Vec3(0, 20, 0)));
  EXPECT_FALSE(b->IsActive());

  // Half a second in, x is halfway and InQuad has taken only 0.5 * 0.5 = 0.25 off alpha. The
  // stagger starts b's turn half a second after a's, so a has finished turning while b is just
  // beginning. The sprite key at 0.75 is still ahead.
  Step(30);
  EXPECT_NEAR(a->LocalPosition().x, 50, 0.01);
  EXPECT_NEAR(renderer.GetColor().a, 0.75, 0.01);
  EXPECT_NEAR(a->LocalRotation().z, 90, 0.01);
  EXPECT_NEAR(b->LocalRotation().z, 0, 0.01);
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(renderer.GetSprite());

  Step(30);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(a->LocalPosition().x, 100);
  EXPECT_EQ(renderer.SortingOrder(), 8);
  EXPECT_TRUE(renderer.GetSprite());
}

// A clip's keys are read once and kept: each play starts from the same keys, its delay counted once.
TEST_F(ClipTest, EveryPlayOfAClipMovesAlike) {
  Make(R"(<clip name="go"><track path="a" delay="0.5" x="0: 0, 1: 100" sortingOrder="0: 0, 1: 8"/></clip>)");
  for (int play = 0; play < 3; ++play) {
    player->Play("go");
    // Of these 60 frames the delay takes 30, which leaves half of the one second move. A delay
    // added again to the kept keys would leave x at 0 in the second play.
    Step(60);
    EXPECT_NEAR(a->LocalPosition().x, 50, 0.01) << "play " << play;
    EXPECT_NEAR(a->Get<SpriteRenderer>()->SortingOrder(), 4, 1) << "play " << play;
    Step(30);
  }
}

TEST_F(ClipTest, ALoopIsUndoneAndASinglePlayIsFinishedWhenCutShort) {
  Make(R"(<clip name="hint" loop="true"><track path="a" x="0: 0, 1: 100"/></clip>
          <clip name="fade"><track path="a" alpha="0: 1, 1: 0.5"/></clip>)");
  player->Play("hint");
  Step(10);
  player->Play("fade");
  // Ten frames had moved x to about 17; cutting the loop short puts back the 10 from before it.
  EXPECT_EQ(a->LocalPosition().x, 10);

  Step(10);
  // The fade is only ten frames in, yet switching off the root takes alpha straight to its final
  // 0.5.
  root->SetActive(false);
  EXPECT_EQ(a->Get<SpriteRenderer>()->GetColor().a, 0.5f);
}

TEST_F(ClipTest, RelativeTracksFollowWhereTheNodeIsPutAndNeverDrift) {
  Make(R"(<clip name="lift"><track path="a" relative="true" pos="0: 0 0, 0.5: 0 5" scale="0: 1, 0.5: 1.5"/></clip>)");
  for (int i = 0; i < 3; ++i) {
    player->Play();
    Step(40);
  }
  // The offset is added to the rest position, 20 + 5, and the scale multiplies the rest scale, 2 *
  // 1.5. Had the plays piled up, y would be 35.
  EXPECT_THAT(a->LocalPosition(), IsNear(Vec3(10, 25, 0)));
  EXPECT_THAT(a->LocalScale(), IsNear(Vec3(3, 3, 2)));

  player->Play();
  Step(10);
  // A position set from outside in mid-play becomes the new base, and Stop returns exactly to it,
  // without the part of the lift played so far.
  a->SetLocalPosition(Vec2(-1, -1));
  Step(10);
  player->Stop();
  EXPECT_THAT(a->LocalPosition(), IsNear(Vec3(-1, -1, 0)));
}

TEST_F(ClipTest, EventsFireInEveryLoopAndMayDestroyAnything) {
  Make(R"(<clip name="tick" loop="true" length="0.1">
            <track path="a" alpha="0: 0, 0.1: 1" x="0: 0, 0.1: 1"/><event time="0.1" name="end"/><event time="0" name="begin"/>
          </clip>)");
  std::vector<std::string> heard;
  player->OnEvent(*root, [&](const std::string& name) {
    heard.push_back(name);
    // The first call destroys a node whose tracks are still playing, the fourth the player itself.
    // Sixty frames would hold ten loops, but nothing is heard after that.
    if (heard.size() == 1) a->Destroy();
    if (heard.size() == 4) root->Destroy();
  });
  player->Play();
  Step(60);
  EXPECT_THAT(heard, ElementsAre("begin", "end", "begin", "end"));
}

TEST_F(ClipTest, TheInterfaceMovesWhileTimeStandsStill) {
  constexpr std::string_view kClip = R"(<clip name="go"><track rot="0: 0, 0.1: 90"/></clip>)";
  const auto piece = Spawn(fmt::format(R"(<ClipPlayer name="piece" start="go">{}</ClipPlayer>)", kClip));
  // The size makes this an interface node, which runs on while the time scale is 0.
  const auto panel = Spawn(fmt::format(R"(<ClipPlayer name="panel" size="9" start="go">{}</ClipPlayer>)", kClip));
  Time::SetScale(0);
  Step(10);
  EXPECT_EQ(piece->LocalRotation().z, 0);
  EXPECT_EQ(panel->LocalRotation().z, 90);
}

TEST_F(ClipTest, MistakesShowWhenTheTemplateIsBuilt) {
  Make(R"(<clip name="go"><track path="nobody" x="1"/><track path="b" alpha="1"/></clip>)");
  EXPECT_FALSE(player->Play("absent"));
  // One problem each for the path that finds no node, the alpha on a node without a renderer, and
  // the absent clip.
  ExpectProblems(0, 3);

  EXPECT_THAT([&] { Make(R"(<clip name="go"><track path="a" pos="0: left"/></clip>)"); },
              ThrowsMessage<Error>(HasSubstr("test.xml:1")));
}

TEST_F(ClipTest, IdleMotionSwingsAboutTheRestAndGivesItBack) {
  const auto lantern = Spawn(R"(<IdleMotion name="lantern" pos="0 100" bob="10" pulse="0.5" spin="40" period="1"/>)");
  // A quarter of the period: the swing is at its peak, giving 100 + 10 and 1 + 0.5, and the spin
  // has covered 40 * 0.25 = 10 degrees.
  Step(15);
  EXPECT_THAT(lantern->LocalPosition(), IsNear(Vec3(0, 110, 0)));
  EXPECT_THAT(lantern->LocalScale(), IsNear(Vec3(1.5f, 1.5f, 1)));
  EXPECT_NEAR(lantern->LocalRotation().z, 10, 0.01);

  lantern->SetActive(false);
  EXPECT_EQ(lantern->LocalPosition().y, 100);
}

}  // namespace
}  // namespace Engine
