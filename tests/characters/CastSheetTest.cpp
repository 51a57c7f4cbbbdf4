// Draws every character in every look and mood through the engine, into PNG sheets for a person to look at.
// ZORVIK_CAST_SHEETS names the folder; without it the sheets are drawn but not kept.

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "CastFixture.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace Zorvik {
namespace {

constexpr int kPerSheet = 5;
constexpr float kScale = 0.42f;
constexpr Vec2 kFirstPlace{-432, -335};
constexpr float kStep = 216;

class CastSheetTest : public CastTest {
protected:
  /// One figure for each look, `dress` dressing the i-th, then a shot of each sheet of eight.
  void Sheets(std::string_view name, int count, const std::function<void(RoleItem&, int)>& dress) {
    for (int first = 0; first < count; first += kPerSheet) {
      CastStage stage;
      std::vector<Ref<RoleItem>> shown;
      for (int i = first; i < std::min(count, first + kPerSheet); ++i) {
        const Ref<RoleItem> model = Roles().GetRoleItem(roleId_);
        const int place = i - first;
        stage.Place(*model, kFirstPlace + Vec2(place * kStep, 0), kScale);
        model->ChangeApprearance(Role(roleId_).m_apprearanceDic, true);
        dress(*model, i);
        shown.push_back(model);
      }
      Wait(0.7f);
      Shot(fmt::format("{}_{}", name, first / kPerSheet + 1));
      for (const auto& model : shown) Roles().RemoveRoleItem(model);
    }
  }
  void Shot(std::string_view name) {
    const char* folder = std::getenv("ZORVIK_CAST_SHEETS");
    const std::filesystem::path path =
        std::filesystem::path(folder ? std::filesystem::path(folder) : std::filesystem::path(dataFolder.GetPath())) /
        fmt::format("{}.png", name);
    Run(fmt::format("shot {}", path.string()));
  }
  void ForRole(int roleId) {
    roleId_ = roleId;
    Role(roleId);
  }

  Engine::Files::TemporaryFolder dataFolder;
  int roleId_ = 0;
};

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
    if (roleId == 2) continue;
    ForRole(roleId);
    const std::string who = row.resPath;
    for (const ApprearancePos pos : {ApprearancePos::Skin, ApprearancePos::Hair, ApprearancePos::Cloth}) {
      const std::vector<int> types = LooksOf(row, pos);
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

}  // namespace
}  // namespace Zorvik
