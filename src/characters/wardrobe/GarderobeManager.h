#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/ApprearancePos.h"
#include "characters/wardrobe/EnterType.h"
#include "characters/wardrobe/GarderobeModel.h"
#include "core/singleton/Singleton.h"
#include "core/timer/Timer.h"
#include "engine/base/Signal.h"

namespace Zorvik {

class RoleItem;
class RoleObject;

/// One wardrobe visit, shared by the wardrobe's screens: the role being dressed, the cart of unpaid looks (one per
/// position at most), the looks chosen, saved and worn at the start, and the way back. Looks are appearance ids of
/// "apprearance_info" here; a role's own look holds types.
class GarderobeManager final : public Singleton<GarderobeManager> {
public:
  GarderobeManager();
  ~GarderobeManager() override;

  void Init() { myGarderobeModel.LoadConfigData(); }
  void LoadServerData() { myGarderobeModel.LoadServerData(); }
  void SaveServerData() {}
  void Dispose() {}
  /// After the wardrobe's window is shown: makes sure the role record has its roles, then tells the window.
  void Inited();

  EnterType GetEnterType() const { return enterType_; }
  /// HALL and STORY are also remembered as the way back.
  void SetEnterType(EnterType et);
  EnterType RealEnterType() const { return realEnterType_; }

  /// The role's model name, or the current one when the role has none.
  std::string SetCurRoleNameByRoleId(int roleId) const;
  /// The catalogued looks of a position, by ascending appearance id.
  std::vector<AppearanceInfoData> GetAppearanceDataByPos(std::string_view roleName, ApprearancePos ap) const;
  AppearanceInfoData GetAppearanceDataByAppearanceId(std::string_view roleName, int aid) const;
  static bool IsAppearancePaid(int appearanceId);

  void AddShoppingCar(const AppearanceInfoData& rad);
  void RemoveShoppingCar(int pos);
  /// Puts the position back on a look the player owns: the saved one, else the role's default.
  void ManualRemoveShoppingCar(int pos);
  static int GetShoppingCarItemCost(const AppearanceInfoData& aid);
  /// The floor of the summed costs.
  int GetShoppingCarItemsCost(bool isDiscount = false) const;
  void BuyAppearanceSuccess(int pos);
  void BuyAllAppearanceSuccess();

  /// Writes the dressed look to every role of the model, then has the model laugh for a moment.
  void SaveGarderobe(std::function<void()> OnComplete = {});
  void SaveRoleData();
  void ExitGarderobe();

  // The wardrobe's screens follow each other through these. Single handlers are assigned; the others are added to.
  std::function<void()> OnViewInited;
  Signal<AppearanceInfoData> OnShoppingCarItemRemoved;
  std::function<void(int)> OnShoppingCarRefresh;
  Signal<AppearanceInfoData> OnAppearanceChoosed;
  Signal<AppearanceInfoData> OnAppearanceBuySuccess;
  Signal<> OnGarderobeViewClose;
  std::function<void(int)> OnBackGroudChanged;

  /// By position.
  OrderedMap<int, AppearanceInfoData> ShoppingCarInfoDic;
  OrderedMap<int, int> lastChoosedItemIndexDic;
  OrderedMap<int, int> lastSavedItemIndexDic;
  OrderedMap<int, int> originalAppearanceData;
  /// The look worn when the last visit ended; a visit from a level starts in it.
  Look tempAppearanceDic;
  /// A copy of the role with a model of its own.
  std::unique_ptr<RoleObject> curRoleObj;
  /// The model of the role being dressed; null before it is made.
  RoleItem* CurModel() const;
  std::string curRoleName = "role_me";
  bool isSaved = true;
  bool isInited = false;
  /// 0 takes the main role of the current book.
  int curRoleId = 0;
  GarderobeModel myGarderobeModel;
  Timer modelAnimTimer;

private:
  EnterType enterType_ = EnterType::HALL;
  EnterType realEnterType_ = EnterType::HALL;
};

}  // namespace Zorvik
