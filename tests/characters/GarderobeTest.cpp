/*
 * Checks the wardrobe's rules without its window: which looks are offered and owned, what the cart
 * holds and costs, and what saving and leaving do to the roles. The manager is one object that
 * outlives each test, so SetUp names the model it works for and TearDown leaves the wardrobe to
 * drop the cart and the dressed copy. Tests that save a look dress a copy of the heroine first,
 * since the new look is taken from there.
 */
#include "CastFixture.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "economy/pay/PayManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kWaves = 1201, kCurls = 1202, kBraid = 1203, kBob = 1204, kRainyQuay = 1305;
constexpr int kHairPos = ToInt(ApprearancePos::Hair), kClothPos = ToInt(ApprearancePos::Cloth);

class GarderobeTest : public CastTest {
protected:
  void SetUp() override {
    CastTest::SetUp();
    Wardrobe().curRoleName = "role_me";
  }
  void TearDown() override {
    Wardrobe().ExitGarderobe();
    CastTest::TearDown();
  }
  static GarderobeManager& Wardrobe() { return GarderobeManager::Instance(); }
  static AppearanceInfoData Look(int id) { return ConfigManager::Instance().GetAppearanceInfoData(id); }
  /// Dresses a copy of the heroine, as the wardrobe's window does.
  static RoleObject& Dress(int hair, int cloth) {
    // The skin goes in as -1 and the copy still wears skin 1, while hair and cloth are given as
    // types, not as catalogue ids.
    Wardrobe().curRoleObj = Roles().CreateRoleModelRenderTexture({}, kMira, -1, hair, cloth);
    return *Wardrobe().curRoleObj;
  }
};

TEST_F(GarderobeTest, TheCatalogueOffersEachModelsLooksAndOwnsTheStartingOnes) {
  std::vector<int> hair;
  for (const auto& look : Wardrobe().GetAppearanceDataByPos("role_me", ApprearancePos::Hair)) hair.push_back(look.id);
  EXPECT_THAT(hair, ElementsAre(kWaves, kCurls, kBraid, kBob, 1205));
  EXPECT_TRUE(Wardrobe().GetAppearanceDataByPos("role_me", ApprearancePos::Background).empty());
  EXPECT_TRUE(Wardrobe().GetAppearanceDataByPos("role_nobody", ApprearancePos::Hair).empty());
  // A row with id 0 means that the wardrobe does not offer the look; 1300 is owned all the same,
  // as checked below.
  EXPECT_EQ(Wardrobe().myGarderobeModel.GetAppearanceInfoData("role_me", 1300).id, 0) << "the slip has no icon";

  EXPECT_TRUE(GarderobeManager::IsAppearancePaid(kWaves));
  EXPECT_TRUE(GarderobeManager::IsAppearancePaid(1300));
  EXPECT_FALSE(GarderobeManager::IsAppearancePaid(kBraid));
  const auto same = Wardrobe().myGarderobeModel.GetSameRolesByRoleName("role_me");
  EXPECT_EQ(same.size(), 2u);
  EXPECT_TRUE(same.contains(1) && same.contains(2));
  EXPECT_EQ(Wardrobe().SetCurRoleNameByRoleId(kTomas), "role_tomas");
  // An id without a role falls back to the heroine's model.
  EXPECT_EQ(Wardrobe().SetCurRoleNameByRoleId(4242), "role_me");
}

TEST_F(GarderobeTest, ClearingTheSavesKeepsTheLooksOwnedFromTheStart) {
  PayManager::Instance().RecordPayApprearance(std::to_string(kBraid), true);
  // The starting looks must be owned again right after the wipe, with no restart, and must stand
  // in the fresh save too.
  DataManager::Instance().ClearData(true);
  EXPECT_TRUE(GarderobeManager::IsAppearancePaid(kWaves));
  EXPECT_FALSE(GarderobeManager::IsAppearancePaid(kBraid)) << "a bought look goes with the saves";
  Run("expect save:pay.apprearancePayDic.1201 true");
}

TEST_F(GarderobeTest, TheCartHoldsOneLookAPositionAndCostsTheFloorOfTheSum) {
  std::vector<int> refreshed;
  Wardrobe().OnShoppingCarRefresh = [&](int pos) { refreshed.push_back(pos); };
  Wardrobe().AddShoppingCar(Look(kBraid));
  // Both are hair, so this one takes the braid's place, yet each call reports a refresh.
  Wardrobe().AddShoppingCar(Look(kBob));
  Wardrobe().AddShoppingCar(Look(kRainyQuay));
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.size(), 2u);
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.ValueOr(kHairPos).id, kBob);
  EXPECT_THAT(refreshed, ElementsAre(kHairPos, kHairPos, kClothPos));

  // The cart's total adds first and floors once, 2.5 + 3.5 = 6, while the price of a single look
  // is floored by itself, 2 + 3 = 5.
  auto& info = ConfigManager::Instance().appearanceInfoDic;
  info[kBob].cost = 2.5f;
  info[kRainyQuay].cost = 3.5f;
  EXPECT_EQ(Wardrobe().GetShoppingCarItemsCost(), 6);
  EXPECT_EQ(
      GarderobeManager::GetShoppingCarItemCost(info[kBob]) + GarderobeManager::GetShoppingCarItemCost(info[kRainyQuay]),
      5);

  Wardrobe().RemoveShoppingCar(ToInt(ApprearancePos::Skin));
  EXPECT_EQ(refreshed.size(), 3u) << "nothing to take out";
}

TEST_F(GarderobeTest, BuyingTheCartOwnsEveryLookAndEmptiesIt) {
  std::vector<int> bought;
  Wardrobe().OnAppearanceBuySuccess.Add(Owner::Run(),
                                        [&](const AppearanceInfoData& look) { bought.push_back(look.id); });
  Wardrobe().AddShoppingCar(Look(kBraid));
  Wardrobe().AddShoppingCar(Look(kRainyQuay));
  // Calls the step that grants the looks directly; this test makes no payment.
  Wardrobe().BuyAllAppearanceSuccess();
  EXPECT_THAT(bought, ElementsAre(kBraid, kRainyQuay));
  EXPECT_TRUE(Wardrobe().ShoppingCarInfoDic.empty());
  EXPECT_TRUE(GarderobeManager::IsAppearancePaid(kRainyQuay));
  Run("expect save:pay.apprearancePayDic.1203 true");
}

TEST_F(GarderobeTest, TakingALookBackReturnsToTheSavedOneIfOwnedElseToTheDefault) {
  std::vector<int> shown;
  Wardrobe().OnShoppingCarItemRemoved.Add(Owner::Run(),
                                          [&](const AppearanceInfoData& look) { shown.push_back(look.id); });
  // The curls are owned, so taking the braid back shows them; once the saved look is the unowned
  // bob, the default waves come instead.
  Wardrobe().lastSavedItemIndexDic[kHairPos] = kCurls;
  Wardrobe().lastChoosedItemIndexDic[kHairPos] = kBraid;
  Wardrobe().AddShoppingCar(Look(kBraid));
  Wardrobe().ManualRemoveShoppingCar(kHairPos);
  Wardrobe().lastSavedItemIndexDic[kHairPos] = kBob;
  Wardrobe().ManualRemoveShoppingCar(kHairPos);
  EXPECT_THAT(shown, ElementsAre(kCurls, kWaves));
  Wardrobe().ManualRemoveShoppingCar(kClothPos);
  EXPECT_EQ(shown.size(), 2u) << "no cart entry there";
}

TEST_F(GarderobeTest, SavingDressesEveryRoleOfTheModelInMemoryAndOnFile) {
  std::vector<Zorvik::Look> published;
  Scope listener;
  Bus::Subscribe(listener, ConstDefine::Event_GarderobeSaved,
                 [&](const Zorvik::Look& look) { published.push_back(look); });
  // Gives the role an attribute, to check below that saving a look writes the role's other data
  // too.
  Role(kMira).AddAttribute(RoleAttribute::Kind, 1);
  RoleObject& dressed = Dress(3, 5);
  dressed.m_apprearanceDic = dressed.Item()->m_apprearanceDic;
  int completions = 0;
  // The two steps add 10 and 1, so the sum tells which ran: 1 means the second alone, 11 would
  // mean both.
  Wardrobe().SaveGarderobe([&] { completions += 10; });
  Wardrobe().SaveGarderobe([&] { ++completions; });
  Wait(1.6f);
  EXPECT_EQ(completions, 1) << "a second save replaces the first one's pending step";
  EXPECT_EQ(dressed.Item()->lastAnimaName, "idle");

  // Both saves publish the look, though just one of their pending steps runs.
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published.back().ValueOr(ApprearancePos::Hair), 3);
  for (const int roleId : {1, 2}) {
    EXPECT_EQ(Roles().FindRole(roleId)->m_apprearanceDic.ValueOr(ApprearancePos::Cloth), 5) << roleId;
    Run(fmt::format("expect save:role.roleServerDataList.{}.apprearanceDic.2 3", roleId));
    Run(fmt::format("expect save:role.roleServerDataList.{}.id {}", roleId, roleId));
  }
  Run("expect save:role.roleServerDataList.1.attributeDic.3 1");
  // Role 11 has another model and keeps its cloth.
  EXPECT_EQ(Roles().FindRole(kTomas)->m_apprearanceDic.ValueOr(ApprearancePos::Cloth), 1);
}

TEST_F(GarderobeTest, ARoleOfTheModelWithNoRecordGetsItsOwnWithTheNewLook) {
  constexpr int kMiraToo = 2;
  // A name of its own shows whether the new record is filled from this role or copied from the
  // dressed one.
  Roles().FindRole(kMiraToo)->m_roleName = "Ada";
  RoleObject& dressed = Dress(3, 5);
  auto& list = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  if (list) list->erase(std::to_string(kMiraToo));
  Wardrobe().SaveRoleData();
  const RoleServerData* entry = list->Find(std::to_string(kMiraToo));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->id, kMiraToo);
  EXPECT_EQ(entry->roleName, "Ada");
  EXPECT_NE(entry->id, dressed.m_data.id);
  EXPECT_EQ(SavedLook(kMiraToo).ValueOr(ApprearancePos::Hair), 3);
  EXPECT_EQ(SavedLook(kMiraToo).ValueOr(ApprearancePos::Cloth), 5);
}

TEST_F(GarderobeTest, LeavingKeepsTheWornLookForTheWayBackFromALevel) {
  Wardrobe().SetEnterType(EnterType::STORY);
  // Coming back from a level does not count as a new way in, so the story stays the place to
  // return to.
  Wardrobe().SetEnterType(EnterType::Eliminate);
  EXPECT_EQ(Wardrobe().RealEnterType(), EnterType::STORY);
  Dress(4, 8);
  Wardrobe().AddShoppingCar(Look(kBob));
  Wardrobe().isInited = true;
  Wardrobe().ExitGarderobe();
  EXPECT_FALSE(Wardrobe().curRoleObj);
  EXPECT_TRUE(Wardrobe().ShoppingCarInfoDic.empty());
  EXPECT_FALSE(Wardrobe().isInited);
  EXPECT_THAT(Wardrobe().tempAppearanceDic, ElementsAre(Pair(ApprearancePos::Skin, 1), Pair(ApprearancePos::Hair, 4),
                                                        Pair(ApprearancePos::Cloth, 8)));
  // Puts the way in back to the hall for the tests that follow, as the manager lives on.
  Wardrobe().SetEnterType(EnterType::HALL);
}

}  // namespace
}  // namespace Zorvik
