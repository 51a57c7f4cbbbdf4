#pragma once

#include <string>
#include <string_view>

#include "core/config/LookRecords.h"
#include "core/config/RoleRecords.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

/// By appearance id.
using LookCatalogue = OrderedMap<int, AppearanceInfoData>;

/// The wardrobe's catalogue: for every model name that the role table uses, the looks on offer by appearance id.
/// Ownership lives in the pay ledger, by appearance id alone, so a look owned through one model is owned everywhere.
class GarderobeModel {
public:
  /// Builds the catalogue once, and marks the looks owned from the start in the pay ledger, writing it once.
  void LoadConfigData();
  void LoadServerData() {}

  /// Null when the model has no entry.
  const LookCatalogue* GetAppearanceInfoDatas(std::string_view roleName) const;
  /// A zeroed record when the model or the id is not catalogued.
  AppearanceInfoData GetAppearanceInfoData(std::string_view roleName, int appearanceId) const;
  /// Every configured role of the model, in table order.
  OrderedMap<int, RoleData> GetSameRolesByRoleName(std::string_view roleName) const;

  /// The look becomes owned, and the pay record is written.
  void SaveDataByRoleName(std::string_view roleName, const AppearanceInfoData& aid);
  /// Owned, but not written yet.
  void UpdateDataByRoleName(std::string_view roleName, const AppearanceInfoData& aid);
  void SaveAllData();

  /// The tracking note of a payment: model, position and type joined with "_".
  static std::string GetAppearancePayIdByAppearanceInfoData(std::string_view roleName, const AppearanceInfoData& aid);
  static std::string GetAppearancePayIdByAppearanceInfoDataId(std::string_view roleName, int aid);

private:
  OrderedMap<std::string, LookCatalogue> myGarderobeInfoDic;
};

}  // namespace Zorvik
