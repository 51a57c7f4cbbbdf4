/*
 * Builds the catalogue of looks from the role and appearance tables and answers lookups in it by
 * model name. Ownership is not kept here: it is passed to PayManager under the look's id as text.
 * GarderobeManager reads looks through it and reports purchases to it.
 */
#include "characters/wardrobe/GarderobeModel.h"

#include <fmt/format.h>

#include "core/config/ConfigManager.h"
#include "economy/pay/PayManager.h"

namespace Zorvik {

void GarderobeModel::LoadConfigData() {
  const ConfigManager& config = ConfigManager::Instance();
  for (const auto& [roleId, role] : config.roleDataDic) {
    // Roles with the same resPath share one catalogue, and the entry is made even if no look
    // follows.
    LookCatalogue& looks = myGarderobeInfoDic[role.resPath];
    for (const AppearanceData& row : config.GetAppearanceDatasByRoleName(role.resPath)) {
      const AppearanceInfoData info = config.GetAppearanceInfoData(row.appearanceId);
      // A look without an icon is not offered, yet the next line still marks it owned when its row
      // says so.
      if (!info.icon.empty() && !looks.contains(info.id)) looks[info.id] = info;
      if (row.isHas == 1) UpdateDataByRoleName(role.resPath, info);
    }
  }
  SaveAllData();
}

const LookCatalogue* GarderobeModel::GetAppearanceInfoDatas(std::string_view roleName) const {
  return myGarderobeInfoDic.Find(std::string(roleName));
}

AppearanceInfoData GarderobeModel::GetAppearanceInfoData(std::string_view roleName, int appearanceId) const {
  const LookCatalogue* looks = GetAppearanceInfoDatas(roleName);
  return looks ? looks->ValueOr(appearanceId) : AppearanceInfoData{};
}

OrderedMap<int, RoleData> GarderobeModel::GetSameRolesByRoleName(std::string_view roleName) const {
  OrderedMap<int, RoleData> same;
  for (const auto& [id, role] : ConfigManager::Instance().roleDataDic) {
    // An empty resPath matches nothing, so a call with an empty name gives no roles.
    if (!role.resPath.empty() && role.resPath == roleName && !same.contains(id)) same[id] = role;
  }
  return same;
}

void GarderobeModel::SaveDataByRoleName(std::string_view /*roleName*/, const AppearanceInfoData& aid) {
  PayManager::Instance().RecordPayApprearance(std::to_string(aid.id), true);
}

void GarderobeModel::UpdateDataByRoleName(std::string_view /*roleName*/, const AppearanceInfoData& aid) {
  PayManager::Instance().RecordPayApprearance(std::to_string(aid.id), false);
}

void GarderobeModel::SaveAllData() {
  PayManager::Instance().RecordAllPayApprearance();
}

std::string GarderobeModel::GetAppearancePayIdByAppearanceInfoData(std::string_view roleName,
                                                                   const AppearanceInfoData& aid) {
  // Model role_me with position 3 and type 12 gives role_me_3_12.
  return fmt::format("{}_{}_{}", roleName, aid.position, aid.type);
}

std::string GarderobeModel::GetAppearancePayIdByAppearanceInfoDataId(std::string_view roleName, int aid) {
  return GetAppearancePayIdByAppearanceInfoData(roleName, ConfigManager::Instance().GetAppearanceInfoData(aid));
}

}  // namespace Zorvik
