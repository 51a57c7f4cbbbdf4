// Draws every character in every look and mood through the engine, into PNG sheets for a person to look at.

#include <fmt/format.h>

#include "CastFixture.h"
#include "characters/SkeletonClothChanger.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Curve.h"
#include "engine/base/Strings.h"

namespace Zorvik {
namespace {

// Five places 216 apart run from x = -432 to 432, which centres the row on the stage.
constexpr int kPerSheet = 5;
constexpr float kScale = 0.42f;
constexpr Vec2 kFirstPlace{-432, -335};
constexpr float kStep = 216;

class CastSheetTest : public CastTest {
protected:
  /// One figure for each look, `dress` dressing the i-th, then a shot of each sheet of eight.
  void Sheets(std::string_view name, int count, const std::function<void(RoleItem&, int)>& dress) {
    // Eleven looks give first = 0, 5 and 10, hence the sheets _1, _2 and _3, with the last holding
    // one figure. A count of 0 draws no sheet.
    for (int first = 0; first < count; first += kPerSheet) {
      CastStage stage;
      std::vector<Ref<RoleItem>> shown;
      for (int i = first; i < std::min(count, first + kPerSheet); ++i) {
        const Ref<RoleItem> model = Roles().GetRoleItem(roleId_);
        const int place = i - first;
        stage.Place(*model, kFirstPlace + Vec2(place * kStep, 0), kScale);
        // The figures start from the role's current look, so the pictures of a sheet differ just
        // in what dress changes.
        model->ChangeApprearance(Role(roleId_).m_apprearanceDic, true);
        dress(*model, i);
        shown.push_back(model);
      }
      Wait(0.7f);
      Shot(fmt::format("{}_{}", name, first / kPerSheet + 1));
      // The models go back while the stage they hang from still stands.
      for (const auto& model : shown) Roles().RemoveRoleItem(model);
    }
  }
  void ForRole(int roleId) {
    roleId_ = roleId;
    Role(roleId);
  }

  int roleId_ = 0;
};

// The types a role's model has at one position, in catalogue order, found by its resource name;
// with none the caller draws nothing.
std::vector<int> LooksOf(const RoleData& role, ApprearancePos pos) {
  std::vector<int> types;
  for (const AppearanceData& row : ConfigManager::Instance().GetAppearanceDatasByRoleName(role.resPath)) {
    if (row.position == ToInt(pos)) types.push_back(row.type);
  }
  return types;
}

TEST_F(CastSheetTest, EveryLookAndMood) {
  const std::vector<std::string> heroineMoods = {"idle", "idle2",    "idle_smile", "smile",  "laugh",   "angry",
                                                 "sad",  "surprise", "shy",        "crying", "thinking"};
  const std::vector<std::string> moods = {"idle", "smile", "laugh", "angry", "sad", "surprise", "shy", "crying"};
  for (const auto& [roleId, row] : ConfigManager::Instance().roleDataDic) {
    // Role 2 shares the model of role 1, so its sheets would show the same figures again.
    if (roleId == 2) continue;
    ForRole(roleId);
    const std::string who = row.resPath;
    for (const ApprearancePos pos : {ApprearancePos::Skin, ApprearancePos::Hair, ApprearancePos::Cloth}) {
      const std::vector<int> types = LooksOf(row, pos);
      // The lambda may hold pos and types by reference because Sheets calls it before it returns.
      Sheets(fmt::format("{}_{}", who, ToLower(EnumName(pos))), static_cast<int>(types.size()),
             [&](RoleItem& model, int i) {
               model.SetAppearance(pos, types[i]);
               model.Play("idle", true, false);
             });
    }
    const auto& list = row.roleType == RoleType::Main ? heroineMoods : moods;
    Sheets(fmt::format("{}_moods", who), static_cast<int>(list.size()),
           [&](RoleItem& model, int i) { model.Play(list[i], true, false); });
  }
}

// Close up, while the arms move the most: the joints of sleeves and limbs must stay closed.
TEST_F(CastSheetTest, JointsUpClose) {
  constexpr float kCloseUp = 1.1f;
  // The root goes 12.5 units below the centre, so the enlarged figure's upper part comes before
  // the camera.
  constexpr Vec2 kChest{0, -1250};
  for (const auto& [roleId, mood] :
       {std::pair{kMira, "crying"}, {kMira, "laugh"}, {kMira, "surprise"}, {kOdile, "idle"}}) {
    ForRole(roleId);
    CastStage stage;
    const Ref<RoleItem> model = Roles().GetRoleItem(roleId);
    stage.Place(*model, kChest, kCloseUp);
    model->Play(mood, true, false);
    // The waits add up: the second shot comes about 1.2 seconds into the mood, while its name
    // carries the wait alone, as 9.
    for (const float at : {0.3f, 0.9f}) {
      Wait(at);
      Shot(fmt::format("joints_{}_{}_{}", roleId, mood, static_cast<int>(at * 10)));
    }
    Roles().RemoveRoleItem(model);
  }
}

// The reader makes the speaker's clothes glow: the right-hand figure should be the brighter one.
TEST_F(CastSheetTest, ASpeakersGlow) {
  ForRole(kMira);
  CastStage stage;
  const Ref<RoleItem> plain = Roles().GetRoleItem(kMira);
  // A second item of the same role, so the glow is what tells the two apart.
  const Ref<RoleItem> speaker = Roles().GetRoleItem(kMira);
  stage.Place(*plain, {-220, -335}, kScale * 1.4f);
  stage.Place(*speaker, {220, -335}, kScale * 1.4f);
  KeyFrames<float> curve;
  // The glow climbs to 0.6 within half a second and holds there until 2, so the shot after one
  // second meets it at full strength.
  ParseValue("0: 0, 0.5: 0.6, 2: 0.6", curve);
  speaker->clothChanger->SkinHighLight("role_me", speaker->m_apprearanceDic, curve);
  Wait(1);
  Shot("glow");
}

}  // namespace
}  // namespace Zorvik
