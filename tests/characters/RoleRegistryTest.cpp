/*
 * Checks how the role registry lends out spare models of a role, takes them back, dresses them and
 * drops them. Tests borrow models by role id with GetRoleItem, change looks through the registry
 * or on one model, then read back the shown attachment or the registry's own maps. A role's main
 * model, reached through Role(kMira).Item(), is kept apart from the spares. Dispose ends the roles
 * and models alike, and Init has to run before roles can be looked up again.
 */
#include "CastFixture.h"
#include "core/config/ConfigManager.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace Zorvik {
namespace {

constexpr auto kHair = ApprearancePos::Hair;
constexpr auto kCloth = ApprearancePos::Cloth;

using RoleRegistryTest = CastTest;

TEST_F(RoleRegistryTest, SpareModelsComeBackLastInFirstOutAndAreListedOnce) {
  Role(kMira);
  const Ref<RoleItem> first = Roles().GetRoleItem(kMira);
  const Ref<RoleItem> second = Roles().GetRoleItem(kMira);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(Roles().IsInUse(first));

  Roles().RemoveRoleItem(first);
  Roles().RemoveRoleItem(second);
  // A repeated return has to be ignored: a third entry in the list would let one model be lent to
  // two holders.
  Roles().RemoveRoleItem(second);
  EXPECT_EQ(Roles().SpareModels(kMira).size(), 2u);
  EXPECT_FALSE(second->modelRoot->IsActive());
  EXPECT_EQ(second->modelRoot->Parent(), Roles().PoolObject().Get());
  EXPECT_EQ(second->modelRoot->LocalScale(), Vec3(100));

  // Given back last, second is the first to be lent again; a queue would hand out first here.
  EXPECT_EQ(Roles().GetRoleItem(kMira), second);
  EXPECT_TRUE(second->modelRoot->IsActive());
}

TEST_F(RoleRegistryTest, ALookForEverySpareReachesWaitingAndBusyOnesButNotTheMainModel) {
  const Ref<RoleItem> waiting = Roles().GetRoleItem(kMira);
  const Ref<RoleItem> busy = Roles().GetRoleItem(kMira);
  Roles().RemoveRoleItem(waiting);
  Roles().ChangeAllAppreance(kMira, kHair, 4);
  EXPECT_EQ(Shown(*waiting, "me_hair_back"), "me_hair4_back");
  EXPECT_EQ(Shown(*busy, "me_hair_back"), "me_hair4_back");
  // The main model still shows hair 1 and the role's own record stays at 1, so the call changes
  // spares alone.
  EXPECT_EQ(Shown(*Role(kMira).Item(), "me_hair_back"), "me_hair1_back");
  EXPECT_EQ(Role(kMira).m_apprearanceDic.ValueOr(kHair), 1);
}

TEST_F(RoleRegistryTest, ModelsShareOneCloneOfASpriteUntilTheLastOneGoes) {
  const Ref<RoleItem> one = Roles().GetRoleItem(kMira);
  const Ref<RoleItem> two = Roles().GetRoleItem(kMira);
  one->SetAppearance(kCloth, 3);
  two->SetAppearance(kCloth, 3);
  const AttachmentPtr shared = one->skeletonAnimation->ShownAttachment("me_cloth_top");
  EXPECT_EQ(two->skeletonAnimation->ShownAttachment("me_cloth_top"), shared);
  auto& cache = *Roles().cacheAttachmentMap;
  EXPECT_EQ(cache.ValueOr("me_cloth3_top"), shared);
  // Both models wear cloth 3, yet one changer is listed, because the second model took its sprite
  // from the cache.
  ASSERT_EQ(Roles().attachmentComponentRef.Find("me_cloth3_top")->size(), 1u) << "only the changer that cloned it";

  one->Dispose();
  // The key stays with a null value, so finding the key doesn't prove that a clone exists; the
  // value must be tested too.
  EXPECT_EQ(cache.ValueOr("me_cloth3_top"), nullptr);
  EXPECT_TRUE(cache.contains("me_cloth3_top"));
  // Moves off cloth 3 and back, so that putting it on meets the null entry and has to fill it.
  two->SetAppearance(kCloth, 1);
  two->SetAppearance(kCloth, 3);
  EXPECT_NE(cache.ValueOr("me_cloth3_top"), nullptr) << "cloned again";
  EXPECT_EQ(Shown(*two, "me_cloth_top"), "me_cloth3_top");
}

TEST_F(RoleRegistryTest, InitTwiceKeepsOneRoleEachAndAppliesTheRecordAgain) {
  const std::size_t roles = Roles().Roles().size();
  EXPECT_EQ(roles, ConfigManager::Instance().roleDataDic.size());
  RoleObject& mira = Role(kMira);
  mira.m_apprearanceDic[kHair] = 5;
  mira.ShowTempCloth(2);
  // Set in memory only, after ShowTempCloth has saved cloth 2. Init must bring back 2, while hair
  // 5 survives because it went into the record together with the cloth.
  mira.m_tempClothId = 7;
  Roles().Init();
  EXPECT_EQ(Roles().Roles().size(), roles);
  EXPECT_EQ(&Role(kMira), &mira);
  EXPECT_EQ(mira.m_tempClothId, 2) << "from the record";
  EXPECT_EQ(mira.m_apprearanceDic.ValueOr(kHair), 5) << "the record holds hair 5 too, saved with the cloth";
}

TEST_F(RoleRegistryTest, AfterDisposeRolesAreGoneUntilInitAndHoldersSeeItGoing) {
  const Ref<RoleObject> held = Roles().GetRoleObject(kMira);
  const Ref<RoleItem> heldModel = held->Item();
  Roles().Dispose();
  // The references were taken before Dispose and turn false by themselves, so a holder can test
  // one instead of reaching a dead role.
  EXPECT_FALSE(held);
  EXPECT_FALSE(heldModel);
  EXPECT_FALSE(Roles().GetRoleObject(kMira));
  EXPECT_FALSE(Roles().PoolObject());
  Game().AcceptMissing();  // the tip's window is not in the game yet
  Roles().Init();
  EXPECT_TRUE(Roles().GetRoleObject(kMira));
}

TEST_F(RoleRegistryTest, AnUnknownRoleGetsNoModel) {
  EXPECT_FALSE(Roles().GetRoleObject(4242));
  EXPECT_FALSE(Roles().GetRoleItem(4242));
  ASSERT_TRUE(Roles().GetMainRole()) << "there is always a current book";
  EXPECT_EQ(Roles().GetMainRole()->m_data.id, kMira);
  Game().AcceptMissing();  // the tip's window is not in the game yet
}

}  // namespace
}  // namespace Zorvik
