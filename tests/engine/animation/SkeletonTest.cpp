/*
 * Poses and draws a one-armed skeleton and checks bone positions, mixing, callbacks, skins and the
 * errors for bad files. SetUp supplies the skeleton as XML and spawns a node that shows it. The
 * tests play animations on it and read the result either from the pose, through BoneAt, or from
 * the vertices that Draw collects. Bone positions are in the skeleton's own units, drawn corners a
 * hundredth of that.
 */
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class SkeletonTest : public EngineTest {
protected:
  void SetUp() override {
    Assets::SupplyPicture("sleeve", Bitmap(100, 50));
    Assets::SupplyPicture("blue_sleeve", Bitmap(100, 50));
    Assets::SupplyPicture("small_sleeve", Bitmap(10, 5));
    // The hand is placed by its world position, 200 above the arm. As the arm rests at 90 degrees,
    // that is 200 along the arm's own x axis.
    Assets::SupplyXml(R"(<Skeleton name="doll">
      <bone name="arm" pos="0 100" rot="90"><bone name="hand" world="0 300"/></bone>
      <slot name="sleeve" bone="hand" sprite="sleeve"/>
      <skin name="blue"><attachment slot="sleeve" sprite="blue_sleeve"/></skin>
      <animation name="swing"><bone name="arm" rot="0: 0, 1: -90"/><event time="0.5" name="half"/></animation>
      <animation name="left" length="0.5"><bone name="arm" x="-100"/></animation>
      <animation name="right" length="0.5"><bone name="arm" x="100"/></animation>
      <animation name="vanish" base="left"><slot name="sleeve" attachment="0: sleeve, 0.25: none"/></animation>
    </Skeleton>)");
    node = Spawn(R"(<SkeletonAnimation name="doll" skeleton="doll"/>)");
    doll = node->Get<SkeletonAnimation>();
  }

  Vec2 BoneAt(std::string_view name) { return doll->Pose().BoneTransform(doll->Data().FindBone(name)).origin; }

  // The list is a member because the returned span looks into it; the next call overwrites what an
  // earlier span showed.
  std::span<const Vertex> Draw() {
    list.Reset({Vec2(-10), Vec2(10)});
    doll->Draw(list);
    return list.Vertices();
  }

  Ref<Node> node;
  Ref<SkeletonAnimation> doll;
  DrawList list;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndUnkeyedOnesRest) {
  EXPECT_THAT(BoneAt("hand"), IsNear(Vec2(0, 300)));
  doll->Play("swing");
  Wait(2);
  // The key of -90 adds to the resting 90, so the arm lies flat and carries the hand to (0 + 200,
  // 100).
  EXPECT_THAT(BoneAt("hand"), IsNear(Vec2(200, 100)));

  // Inherits the arm's shift from its base, left. Nothing keys the rotation, so it returns to rest
  // at once, before any step.
  doll->Play("vanish");
  EXPECT_THAT(BoneAt("hand"), IsNear(Vec2(-100, 300)));
  EXPECT_TRUE(doll->ShownAttachment("sleeve"));
  Wait(0.3f);
  EXPECT_FALSE(doll->ShownAttachment("sleeve"));
}

TEST_F(SkeletonTest, EntriesCrossFadeAndTracksLieOverEachOther) {
  doll->Play("left", true);
  Step();
  doll->Play("right", true)->mixDuration = 1;
  // A quarter of the one second mix has passed: -100 * 0.75 + 100 * 0.25 = -50.
  Step(15);
  EXPECT_NEAR(BoneAt("arm").x, -50, 0.01);
  Wait(1);
  EXPECT_NEAR(BoneAt("arm").x, 100, 0.01);

  // Track 1 lies over track 0 and pulls a quarter of the way from 100 to -100, which gives 50.
  doll->Play("left", true, 1)->alpha = 0.25f;
  EXPECT_NEAR(BoneAt("arm").x, 50, 0.01);
}

TEST_F(SkeletonTest, CompletesOnEveryLoopUntilReplacedOrDisowned) {
  Scope scope;
  int loops = 0, ownedLoops = 0, events = 0;
  const Ref<TrackEntry> entry = doll->Play("swing", true);
  entry->OnComplete(*node, [&] { ++loops; });
  entry->OnComplete(scope, [&] { ++ownedLoops; });
  doll->OnEvent(*node, [&] { ++events; });
  Step(60);
  // Drops only the second handler, after one loop. The two loops in the next Advance must then
  // reach the first handler alone, although they pass in a single call.
  scope.Reset();
  doll->Advance(2);

  // The long mix keeps swing in the pose for all of the wait, but a replaced entry must report no
  // further loops or events.
  doll->Play("left")->mixDuration = 5;
  Wait(3);
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(ownedLoops, 1);
}

TEST_F(SkeletonTest, CallbacksMayPlayQueueAndDestroy) {
  std::vector<std::string> ended;
  doll->Play("left", *node, [&] {
    ended.push_back("left");
    doll->Play("right", true);
    // Queued behind a looping entry, swing starts when the current loop ends: left ends at frame
    // 30, right's loop at 60, and swing at 120, between the two checks.
    doll->Queue("swing")->OnComplete(*node, [&] {
      ended.push_back("swing");
      // Takes away the skeleton and the node while the player is still inside its own callback.
      doll->SetSkeleton(nullptr);
      node->Destroy();
    });
  });
  Step(119);
  EXPECT_THAT(ended, ElementsAre("left"));
  Step(2);
  EXPECT_THAT(ended, ElementsAre("left", "swing"));
}

TEST_F(SkeletonTest, AMissingNameChangesNothing) {
  doll->Play("left");
  EXPECT_FALSE(doll->Play("fly"));
  EXPECT_FALSE(doll->SetSkin("green"));
  EXPECT_EQ(doll->Current()->Name(), "left");
  ExpectProblems(0, 2);
}

TEST_F(SkeletonTest, ACloneKeepsItsRegionAndGlowsByItsSpriteName) {
  doll->SetSkin("blue");
  EXPECT_EQ(doll->ShownAttachment("sleeve")->sprite->name, "blue_sleeve");

  const auto outfit = std::make_shared<Skin>("outfit");
  outfit->AddSkin(*doll->Data().FindSkin(SkeletonData::kDefaultSkin));
  doll->SetSkin(outfit);
  // Changes the skin after it was put on; the doll shares it, so the next draw shows the clone.
  outfit->Set(0, "sleeve", outfit->Find(0, "sleeve")->CloneOnto(Assets::Get<Sprite>("small_sleeve")));
  doll->SetGlow("small", 0.5f);
  doll->SetGlow("blue", 3);

  const auto corners = Draw();
  ASSERT_EQ(corners.size(), 4u);
  // The clone keeps the 100 by 50 region, not the 10 by 5 of its new picture. Corner (-50, -25),
  // turned by 90 degrees about the hand at (0, 300), lands on (25, 250).
  EXPECT_THAT(corners[0].position, IsNear(Vec2(0.25f, 2.5f)));
  EXPECT_THAT(corners[2].position, IsNear(Vec2(-0.25f, 3.5f)));
  // Only the glow for small fits the new sprite's name: 1 + 0.5. The one for blue must not count.
  EXPECT_EQ(corners[0].color.r, 1.5f);
}

TEST_F(SkeletonTest, ATemplatesAnimationStartsOverWhenSwitchedOn) {
  const auto effect = Spawn(R"(<SkeletonAnimation name="effect" skeleton="doll" animation="left"/>)")->Clone();
  const auto entry = effect->Get<SkeletonAnimation>()->Current();
  Wait(1);
  EXPECT_TRUE(entry->IsFinished());
  effect->SetActive(false);
  effect->SetActive(true);
  // The entry fetched before the switch is the one that starts over, so references held to it stay
  // useful.
  EXPECT_FALSE(entry->IsFinished());
}

TEST_F(SkeletonTest, BadFilesAreRefusedWithTheirPlace) {
  for (const char* body : {R"(<slot name="a" bone="nobody"/>)", R"(<bone name="a"/><bone name="a"/>)",
                           R"(<bone name="a"/><animation name="x"><bone name="a" rot="1: 0, 0: 5"/></animation>)",
                           R"(<bone name="a"/><animation name="x"><bone name="a" turn="5"/></animation>)",
                           R"(<animation name="x" base="y"/>)"}) {
    const auto xml = XmlElement::Parse(fmt::format("<Skeleton name='s'>\n{}</Skeleton>", body), "s.xml");
    EXPECT_THAT([&] { SkeletonData::FromXml(xml); }, testing::ThrowsMessage<Error>(testing::HasSubstr("s.xml:2")));
  }
}

}  // namespace
}  // namespace Engine
