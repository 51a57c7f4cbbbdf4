/*
 * Checks the data side of a role: the defaults it starts with, what survives a trip through its
 * server record, and when a change reaches the model, the save data and the save file. The early
 * tests build bare RoleObjects from an adapted config row. The later ones use the live Mira,
 * reading her slots for the model and the "expect save:" script lines for the file. SavedLook can
 * be ahead of the file, as the last test shows.
 */
#include "CastFixture.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr auto kSkin = ApprearancePos::Skin;
constexpr auto kHair = ApprearancePos::Hair;
constexpr auto kCloth = ApprearancePos::Cloth;

// Starts from a copy of Mira's row, so the columns not set here keep real values and the config
// table is not touched.
RoleData Row(int id, std::string name, int defaultClothes, int defaultHair) {
  RoleData row = ConfigManager::Instance().GetRoleDataById(kMira);
  row.id = id;
  row.name = std::move(name);
  row.defaultClothes = defaultClothes;
  row.defaultHair = defaultHair;
  return row;
}

using RoleRecordTest = CastTest;

TEST_F(RoleRecordTest, NewRolesTakeTheirDefaultsAndThePlayerIsCalledMe) {
  // A default of 0 falls back to look 1 for both clothes and hair, and id 1 with no name becomes
  // "me". Role 7 keeps its empty name and its own 3 and 4.
  const RoleObject unnamedPlayer(Row(1, "", 0, 0));
  EXPECT_EQ(unnamedPlayer.m_data.name, "me");
  EXPECT_THAT(unnamedPlayer.m_apprearanceDic, ElementsAre(Pair(kSkin, 1), Pair(kHair, 1), Pair(kCloth, 1)));
  EXPECT_EQ(unnamedPlayer.m_tempClothId, -1);

  const RoleObject unnamedOther(Row(7, "", 4, 3));
  EXPECT_EQ(unnamedOther.m_data.name, "");
  EXPECT_THAT(unnamedOther.m_apprearanceDic, ElementsAre(Pair(kSkin, 1), Pair(kHair, 3), Pair(kCloth, 4)));
}

TEST_F(RoleRecordTest, TemporaryClothSurvivesASaveUnlessItIsTheBareBody) {
  // Cloth 5 comes back as 5, but 0, the bare body, comes back as -1, which means no temporary
  // cloth.
  for (const auto& [shown, loaded] : {std::pair{5, 5}, {-1, -1}, {0, -1}}) {
    RoleObject saved(Row(1, "", 0, 0));
    saved.m_tempClothId = shown;
    // A second, fresh role is loaded, so the value can only have come through the record.
    RoleObject restored(Row(1, "", 0, 0));
    restored.LoadServerData(saved.GetServerData());
    EXPECT_EQ(restored.m_tempClothId, loaded) << "shown " << shown;
  }
}

TEST_F(RoleRecordTest, ARecordChangesOnlyWhatItHolds) {
  RoleObject role(Row(1, "", 0, 0));
  RoleServerData record;
  // Record keys are the positions as text: "3" is the cloth. Skin and hair are absent and so keep
  // their 1.
  record.apprearanceDic = OrderedMap<std::string, int>{{"3", 6}};
  record.roleName = "Ada";
  role.LoadServerData(record);
  EXPECT_THAT(role.m_apprearanceDic, ElementsAre(Pair(kSkin, 1), Pair(kHair, 1), Pair(kCloth, 6)));
  EXPECT_EQ(role.m_roleName, "Ada");
  EXPECT_TRUE(role.m_attribute.empty());
}

TEST_F(RoleRecordTest, AttributesAddUpAndAreWrittenAtOnce) {
  RoleObject& mira = Role(kMira);
  mira.AddAttribute(RoleAttribute::Charm, 2);
  mira.AddAttribute(RoleAttribute::Charm, 2);
  mira.AddAttribute(RoleAttribute::Kind, -1);
  EXPECT_EQ(mira.m_attribute.ValueOr(RoleAttribute::Charm), 4);
  // No save is asked for here, so AddAttribute must have written the file itself. Key 1 is Charm,
  // 2 + 2 = 4, and key 3 is Kind, which goes from nothing to -1.
  Run(R"(expect save:role.roleServerDataList.1.attributeDic.1 4
         expect save:role.roleServerDataList.1.attributeDic.3 -1
         expect save:role.roleServerDataList.1.tempClothId -1)");
}

TEST_F(RoleRecordTest, TheModelShowsWhatTheLastOperationApplied) {
  RoleObject& mira = Role(kMira);
  const RoleItem& model = *mira.Item();
  const auto top = [&] { return Shown(model, "me_cloth_top"); };
  EXPECT_EQ(top(), "me_cloth1_top");

  mira.ShowTempCloth(4);
  EXPECT_EQ(top(), "me_cloth4_top");
  // The temporary cloth covers the look without replacing it, so closing it later can bring back
  // cloth 1.
  EXPECT_EQ(mira.m_apprearanceDic.ValueOr(kCloth), 1);
  mira.ShowOrHideNudeBody(true);
  EXPECT_EQ(top(), "me_cloth0_top");
  // Hiding the bare body returns to the temporary cloth 4, not to her own cloth 1.
  mira.ShowOrHideNudeBody(false);
  EXPECT_EQ(top(), "me_cloth4_top");
  Run(R"(expect save:role.roleServerDataList.1.tempClothId 4
         expect save:role.roleServerDataList.1.isShowNudeBody false)");

  mira.CloseTempCloth();
  EXPECT_EQ(top(), "me_cloth1_top");
  EXPECT_EQ(mira.m_tempClothId, -1);

  mira.ChangeApprearance({{kCloth, 2}, {ApprearancePos::Background, 3}}, true);
  EXPECT_EQ(top(), "me_cloth2_top");
  // The background is dropped, as the model has no such look, while the cloth in the same call is
  // taken.
  EXPECT_THAT(mira.m_apprearanceDic, ElementsAre(Pair(kSkin, 1), Pair(kHair, 1), Pair(kCloth, 2)));
}

TEST_F(RoleRecordTest, ARoleCreatedWithATemporaryClothWearsIt) {
  Role(kMira).ShowTempCloth(6);
  // The roles are thrown away and built again, so cloth 6 has to come from the saved data. Mira is
  // fetched anew because the earlier object is gone.
  Roles().Dispose();
  Roles().Init();
  EXPECT_EQ(Shown(*Role(kMira).Item(), "me_cloth_top"), "me_cloth6_top");
}

TEST_F(RoleRecordTest, CopyingAModelFillsTheRecordButNotTheFile) {
  const Ref<RoleItem> spare = Roles().GetRoleItem(kMira);
  spare->ChangeApprearance({{kHair, 3}, {ApprearancePos::Background, 2}}, false);
  RoleObject& mira = Role(kMira);
  mira.CopyItem(*spare);
  // The fallback of -1 tells a missing entry from one that holds a real look.
  EXPECT_EQ(mira.m_apprearanceDic.ValueOr(ApprearancePos::Background, -1), -1)
      << "a backdrop has no row, so the model never wore it";
  EXPECT_EQ(Shown(*mira.Item(), "me_hair_front"), "me_hair3_front");
  EXPECT_EQ(SavedLook(kMira).ValueOr(kHair), 3);
  // A failed expectation throws, which shows that hair 3 is in the save data but not yet in the
  // file.
  EXPECT_ANY_THROW(Run("expect save:role.roleServerDataList.1.apprearanceDic.2 3"));

  // The explicit save writes it out, and the same expectation now passes.
  DataManager::Instance().SaveDataByType(ServerDataType::role);
  Run("expect save:role.roleServerDataList.1.apprearanceDic.2 3");
}

}  // namespace
}  // namespace Zorvik
