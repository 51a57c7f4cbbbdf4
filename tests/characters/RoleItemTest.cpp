/*
 * Checks single models: which sprites a look puts on the slots, how a mood becomes animation,
 * faces and a callback, and how placing and scaling treat the two kinds of role. Supporting roles
 * loop a body animation on track 0 and blend between two face slots on track 1. The heroine plays
 * a named animation per mood and has more than one idle. The tests read the result from the slots'
 * sprite names and from the entries on the skeleton's tracks.
 */
#include "CastFixture.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Diagnostics.h"
#include "support/engine/LogCapture.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

constexpr auto kCloth = ApprearancePos::Cloth;

class RoleItemTest : public CastTest {
protected:
  // An empty track gives an empty name, so a test fails on the comparison and not on a null entry.
  static std::string Playing(const RoleItem& model, int track = 0) {
    const auto entry = model.skeletonAnimation->Current(track);
    return entry ? entry->Name() : std::string();
  }
};

TEST_F(RoleItemTest, ALookRebuildsItsSlotsAndPartsItDoesNotNameGoBackToTheirDefaults) {
  RoleItem& model = *Role(kMira).Item();
  // Cloth 8 fills the front and cuff slots, which cloth 3 does not name. Without the reset, its
  // cuffs would stay on under cloth 3.
  model.SetAppearance(kCloth, 8);
  EXPECT_EQ(Shown(model, "me_cloth_front"), "me_cloth8_front");
  EXPECT_EQ(Shown(model, "me_cloth_cuffR"), "me_cloth8_cuff");
  model.SetAppearance(kCloth, 3);
  EXPECT_EQ(Shown(model, "me_cloth_top"), "me_cloth3_top");
  EXPECT_EQ(Shown(model, "me_cloth_front"), "") << "the empty default";
  EXPECT_EQ(Shown(model, "me_cloth_cuffR"), "");

  model.SetAppearance(kCloth, 99);
  EXPECT_EQ(Shown(model, "me_cloth_top"), "me_cloth3_top") << "a look with no row changes nothing";
  // The refused look must not reach the dictionary either, or record and picture would disagree.
  EXPECT_EQ(model.m_apprearanceDic.ValueOr(kCloth), 3);
}

TEST_F(RoleItemTest, SupportingRolesMixFacesAndGoBackToTheNeutralOne) {
  RoleItem& tomas = *Role(kTomas).Item();
  tomas.Play("idle_smile", true, false);
  // The first slot holds the face the blend starts from, the second the face it ends on. The mood
  // is remembered as "smile", without the idle prefix.
  EXPECT_EQ(Shown(tomas, "tomas_skin_face1"), "tomas_skin1_face1");
  EXPECT_EQ(Shown(tomas, "tomas_skin_face2"), "tomas_skin1_face1_smile");
  EXPECT_EQ(Playing(tomas), "animation_idle");
  EXPECT_EQ(Playing(tomas, 1), "animation_mix");
  EXPECT_EQ(tomas.lastAnimaName, "smile");

  tomas.Play("sad", true, false);
  EXPECT_EQ(Shown(tomas, "tomas_skin_face1"), "tomas_skin1_face1") << "every mood starts from the neutral face";
  EXPECT_EQ(Shown(tomas, "tomas_skin_face2"), "tomas_skin1_face1_sad");

  // Going back to idle runs the blend the other way: it starts from the sad face and ends on the
  // neutral one.
  tomas.Play("idle", true, false);
  EXPECT_EQ(Shown(tomas, "tomas_skin_face1"), "tomas_skin1_face1_sad");
  EXPECT_EQ(Shown(tomas, "tomas_skin_face2"), "tomas_skin1_face1");
  EXPECT_EQ(tomas.lastAnimaName, "idle");

  int released = 0;
  // An unknown mood leaves the last name alone and calls back at once, with no time passing in
  // between.
  tomas.Play("no_such_mood", true, false, [&] { ++released; });
  EXPECT_EQ(tomas.lastAnimaName, "idle");
  EXPECT_EQ(released, 1) << "whoever waits for it is not left waiting";
}

TEST_F(RoleItemTest, AMoodWhoseFaceTheBundleLacksIsLoggedAndKeepsTheFaceShown) {
  RoleItem& tomas = *Role(kTomas).Item();
  tomas.m_apprearanceDic[ApprearancePos::Skin] = 2;  // a skin that no face is drawn for
  const std::string before1 = Shown(tomas, "tomas_skin_face1");
  const std::string before2 = Shown(tomas, "tomas_skin_face2");
  int cycles = 0;
  LogCapture log;
  tomas.Play("smile", false, false, [&] { ++cycles; });
  EXPECT_THAT(log.Take(), testing::IsSupersetOf({testing::HasSubstr("tomas_skin2_face1_smile")}));
  EXPECT_EQ(Shown(tomas, "tomas_skin_face1"), before1);
  EXPECT_EQ(Shown(tomas, "tomas_skin_face2"), before2);
  // Both ends of the blend are looked up, the neutral face first, so one mood reports two missing
  // sprites.
  EXPECT_THAT(Diagnostics::Missing(), ElementsAre("Sprite tomas_skin2_face1", "Sprite tomas_skin2_face1_smile"));
  // The two misses are intended here, so they are accepted before the test goes on.
  Game().AcceptMissing();

  // The animation still runs its full length without a new face, and the callback comes once at
  // its end.
  Wait(tomas.skeletonAnimation->Current()->Length() + 0.1f);
  EXPECT_EQ(cycles, 1) << "whoever waits for the mood goes on";
  tomas.m_apprearanceDic[ApprearancePos::Skin] = 1;
  tomas.Play("sad", true, false);
  EXPECT_EQ(Shown(tomas, "tomas_skin_face2"), "tomas_skin1_face1_sad") << "the next drawn face shows";
}

TEST_F(RoleItemTest, TheHeroineTakesTurnsBetweenHerIdlesAndComesBackFromAMood) {
  RoleItem& mira = *Role(kMira).Item();
  mira.Play("idle", true, false);
  // Two full lengths and a small margin take her past the first idle and into the second.
  Wait(2 * mira.skeletonAnimation->Current()->Length() + 0.1f);
  EXPECT_EQ(Playing(mira), "idle2");

  int laughs = 0;
  // With the third argument true she returns to idle when the laugh ends; the angry mood below
  // passes false and stays.
  mira.Play("laugh", false, true, [&] { ++laughs; });
  Wait(mira.skeletonAnimation->Current()->Length() + 0.1f);
  EXPECT_EQ(laughs, 1);
  EXPECT_EQ(Playing(mira), "idle");

  mira.Play("angry", false, false);
  Wait(mira.skeletonAnimation->Current()->Length() + 0.1f);
  EXPECT_EQ(Playing(mira), "angry") << "without the reset she holds the mood";
}

TEST_F(RoleItemTest, SmoothPlayingWhatWasLastAskedForDoesNothing) {
  RoleItem& mira = *Role(kMira).Item();
  mira.Play("laugh", true, false);
  const auto laugh = mira.skeletonAnimation->Current();
  mira.SmoothPlay("laugh", true);
  // Compares the entries themselves, not their names: a restarted laugh would have the same name
  // but be a new entry.
  EXPECT_EQ(mira.skeletonAnimation->Current(), laugh);

  mira.SmoothPlay("idle", true);
  const auto idle = mira.skeletonAnimation->Current();
  EXPECT_EQ(idle->Name(), "idle");
  // A smooth change starts the new entry at half strength and has it at full strength 1.1 s later.
  EXPECT_FLOAT_EQ(idle->alpha, 0.5f);
  Wait(1.1f);
  EXPECT_FLOAT_EQ(idle->alpha, 1);
}

TEST_F(RoleItemTest, SupportingRolesAreMirroredWhenPlacedAndScaled) {
  RoleItem& tomas = *Role(kTomas).Item();
  tomas.DoScaleAndMove(1, 0, true);
  // Scale 1 becomes 100 on the root, and a supporting role has x negated. The heroine's 0.5 below
  // becomes 50 on all axes.
  EXPECT_EQ(tomas.modelRoot->LocalScale(), Vec3(-100, 100, 100));
  tomas.SetParent(Roles().PoolObject(), true, false);
  // The two flags lead to different sizes: true, false gives a mirrored unit scale, and false,
  // true gives 100 without the mirror.
  EXPECT_EQ(tomas.modelRoot->LocalScale(), Vec3(-1, 1, 1));
  tomas.SetParent(Roles().PoolObject(), false, true);
  EXPECT_EQ(tomas.modelRoot->LocalScale(), Vec3(100, 100, 100));

  RoleItem& mira = *Role(kMira).Item();
  mira.SetParent(Roles().PoolObject(), true, false);
  EXPECT_EQ(mira.modelRoot->LocalScale(), Vec3(1, 1, 1));
  mira.DoScaleAndMove(0.5f, 1, true);
  EXPECT_EQ(mira.modelRoot->LocalScale(), Vec3(50, 50, 50));
  // The second argument is added to the model's own origin height, and it moves the skeleton
  // object, not the root.
  EXPECT_FLOAT_EQ(mira.skeletonObj->LocalPosition().y, mira.originPosY + 1);
}

TEST_F(RoleItemTest, AChildStandsLower) {
  const RoleItem& pia = *Role(kPia).Item();
  const RoleItem& odile = *Role(kOdile).Item();
  EXPECT_FLOAT_EQ(odile.originPosY, -2.5f);
  // The child's offset lies between Odile's -2.5 and 0, so she is lowered, but by less.
  EXPECT_LT(pia.originPosY, 0);
  EXPECT_GT(pia.originPosY, odile.originPosY) << "its template lifts it first";
  EXPECT_EQ(pia.skeletonObj->LocalScale(), Vec3(1.1f, 1.1f, 1));
}

}  // namespace
}  // namespace Zorvik
