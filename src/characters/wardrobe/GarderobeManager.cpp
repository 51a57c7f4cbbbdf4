/*
 * Keeps the state of a wardrobe visit between its screens and turns choices into saved looks. The
 * screens put unpaid looks in the cart, which holds one per position, and hear of changes through
 * the handlers and signals. A purchase records the look as owned, announces it and then takes it
 * out of the cart. SaveGarderobe writes the dressed role's look to the roles of the same model and
 * runs its completion after a short laugh. ExitGarderobe ends the visit: it empties the cart and
 * the choices and keeps the worn look for the next one.
 */
#include "characters/wardrobe/GarderobeManager.h"

#include <algorithm>
#include <cmath>

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/ConstDefine.h"
#include "core/app/SceneLoader.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/pay/PayManager.h"

namespace Zorvik {

namespace {

constexpr float kLaughSeconds = 1.5f;
constexpr std::string_view kLaugh = "laugh";
constexpr std::string_view kIdle = "idle";

int PositionOf(const AppearanceInfoData& look) {
  return ConfigManager::Instance().GetAppearanceInfoData(look.id).position;
}

}  // namespace

// Defined here because the header only declares RoleObject, and the unique_ptr to it needs the
// whole type to destroy it.
GarderobeManager::GarderobeManager() = default;
GarderobeManager::~GarderobeManager() = default;

void GarderobeManager::Inited() {
  if (!DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList) {
    DataManager::Instance().SaveDataByType(ServerDataType::role);
  }
  if (OnViewInited) OnViewInited();
}

void GarderobeManager::SetEnterType(EnterType et) {
  enterType_ = et;
  // Eliminate leaves the way back alone: after HALL and then Eliminate, RealEnterType() still
  // gives HALL.
  if (et == EnterType::HALL || et == EnterType::STORY) realEnterType_ = et;
}

std::string GarderobeManager::SetCurRoleNameByRoleId(int roleId) const {
  const std::string resPath = ConfigManager::Instance().GetRoleDataById(roleId).resPath;
  return resPath.empty() ? curRoleName : resPath;
}

std::vector<AppearanceInfoData> GarderobeManager::GetAppearanceDataByPos(std::string_view roleName,
                                                                         ApprearancePos ap) const {
  std::vector<AppearanceInfoData> looks;
  if (const LookCatalogue* catalogue = myGarderobeModel.GetAppearanceInfoDatas(roleName)) {
    for (const auto& [id, look] : *catalogue) {
      if (look.position == ToInt(ap)) looks.push_back(look);
    }
  }
  std::ranges::stable_sort(looks, {}, &AppearanceInfoData::id);
  return looks;
}

AppearanceInfoData GarderobeManager::GetAppearanceDataByAppearanceId(std::string_view roleName, int aid) const {
  return myGarderobeModel.GetAppearanceInfoData(roleName, aid);
}

bool GarderobeManager::IsAppearancePaid(int appearanceId) {
  return PayManager::Instance().IsPayApprearance(std::to_string(appearanceId));
}

void GarderobeManager::AddShoppingCar(const AppearanceInfoData& rad) {
  const int position = PositionOf(rad);
  ShoppingCarInfoDic[position] = rad;
  if (OnShoppingCarRefresh) OnShoppingCarRefresh(position);
}

void GarderobeManager::RemoveShoppingCar(int pos) {
  if (!ShoppingCarInfoDic.erase(pos)) return;
  if (OnShoppingCarRefresh) OnShoppingCarRefresh(pos);
}

// Does not erase the cart entry itself: it settles which look the position falls back to and emits
// that look's record. With a saved look 12 that is unpaid and a default look 10, 10 becomes the
// choice and is emitted.
void GarderobeManager::ManualRemoveShoppingCar(int pos) {
  if (!ShoppingCarInfoDic.contains(pos)) return;
  bool isSavedOwned = false;
  if (lastChoosedItemIndexDic.contains(pos) && lastSavedItemIndexDic.contains(pos)) {
    const int saved = lastSavedItemIndexDic.ValueOr(pos);
    if (IsAppearancePaid(saved)) {
      lastChoosedItemIndexDic[pos] = saved;
      // A look missing from this model's catalogue comes back as a zeroed record, so ownership is
      // then asked for id 0 and not for the saved look.
      isSavedOwned = IsAppearancePaid(myGarderobeModel.GetAppearanceInfoData(curRoleName, saved).id);
    }
  }
  if (!isSavedOwned) {
    for (const AppearanceData& row : ConfigManager::Instance().GetAppearanceDatasByRoleName(curRoleName)) {
      if (row.position == pos && row.isDefault == 1) lastChoosedItemIndexDic[pos] = row.appearanceId;
    }
  }
  // A position with no choice noted has nothing to go back to, so no signal is sent.
  if (const int* chosen = lastChoosedItemIndexDic.Find(pos)) {
    OnShoppingCarItemRemoved.Emit(myGarderobeModel.GetAppearanceInfoData(curRoleName, *chosen));
  }
}

int GarderobeManager::GetShoppingCarItemCost(const AppearanceInfoData& aid) {
  return static_cast<int>(std::floor(aid.cost));
}

// Floors once, after adding: 1.5 and 1.5 make 3. The costs come from the config by id, not from
// the cart's copies.
int GarderobeManager::GetShoppingCarItemsCost(bool /*isDiscount*/) const {
  float total = 0;
  for (const auto& [pos, look] : ShoppingCarInfoDic)
    total += ConfigManager::Instance().GetAppearanceInfoData(look.id).cost;
  return static_cast<int>(std::floor(total));
}

void GarderobeManager::BuyAppearanceSuccess(int pos) {
  const AppearanceInfoData* entry = ShoppingCarInfoDic.Find(pos);
  if (!entry) return;
  // A copy, because the handlers may change the cart and RemoveShoppingCar erases the entry that
  // the pointer refers to.
  const AppearanceInfoData look = *entry;
  myGarderobeModel.SaveDataByRoleName(curRoleName, look);
  OnAppearanceBuySuccess.Emit(look);
  RemoveShoppingCar(PositionOf(look));
}

void GarderobeManager::BuyAllAppearanceSuccess() {
  // The positions are gathered first, since each purchase erases from the map that this loop would
  // be walking.
  std::vector<int> positions;
  for (const auto& [pos, look] : ShoppingCarInfoDic) positions.push_back(pos);
  for (const int pos : positions) BuyAppearanceSuccess(pos);
}

void GarderobeManager::SaveGarderobe(std::function<void()> OnComplete) {
  SaveRoleData();
  RoleManager::Instance().ReLoadServerData();
  if (curRoleObj && curRoleObj->Item()) curRoleObj->Item()->SmoothPlay(kLaugh, true);
  // A second save within the 1.5 seconds starts the wait anew, and the completion of the first is
  // not run.
  modelAnimTimer.Remove();
  // The laugh ends with the wardrobe's scene: a leave within it runs neither the completion nor "idle".
  modelAnimTimer =
      TimerManager::Instance().AddTimer(SceneLoader::Instance().SceneOwner(), kLaughSeconds, [this, OnComplete] {
        if (OnComplete) OnComplete();
        // The completion may have ended the visit and reset curRoleObj, so it is tested afresh.
        if (curRoleObj && curRoleObj->Item()) curRoleObj->Item()->SmoothPlay(kIdle, true);
      });
}

void GarderobeManager::SaveRoleData() {
  if (!curRoleObj) return;
  auto& list = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  if (!list) list.emplace();
  const RoleServerData dressed = curRoleObj->GetMyItemServerData();
  const auto same = myGarderobeModel.GetSameRolesByRoleName(curRoleName);
  for (const auto& [roleId, role] : RoleManager::Instance().Roles()) {
    if (!same.contains(roleId)) continue;
    const std::string key = std::to_string(roleId);
    if (RoleServerData* entry = list->Find(key)) {
      // An entry already in the list keeps everything but its look.
      entry->apprearanceDic = dressed.apprearanceDic;
    } else {
      // A role of the same model keeps its own id and state; only the look is the dressed one.
      RoleServerData own = role->GetServerData();
      own.apprearanceDic = dressed.apprearanceDic;
      (*list)[key] = own;
    }
    role->ChangeApprearance(curRoleObj->m_apprearanceDic, true);
  }
  DataManager::Instance().SaveDataByType(ServerDataType::role, true);
  Bus::Publish(ConstDefine::Event_GarderobeSaved, curRoleObj->m_apprearanceDic);
}

// OnGarderobeViewClose is left alone here; the screens that emit it clear it afterwards.
void GarderobeManager::ExitGarderobe() {
  OnViewInited = nullptr;
  OnShoppingCarItemRemoved.Clear();
  OnShoppingCarRefresh = nullptr;
  OnAppearanceChoosed.Clear();
  OnAppearanceBuySuccess.Clear();
  ShoppingCarInfoDic.clear();
  lastChoosedItemIndexDic.clear();
  lastSavedItemIndexDic.clear();
  originalAppearanceData.clear();
  isSaved = true;
  isInited = false;
  if (curRoleObj) {
    const RoleItem* model = curRoleObj->Item();
    // Taken before the role is disposed of; the model's look is preferred, and the role's own
    // serves when there is no model.
    tempAppearanceDic = model ? model->m_apprearanceDic : curRoleObj->m_apprearanceDic;
    curRoleObj->Dispose();
    curRoleObj.reset();
  }
  // Pictures and models go with their last holder, so nothing is left to release here.
}

RoleItem* GarderobeManager::CurModel() const {
  return curRoleObj ? curRoleObj->Item() : nullptr;
}

}  // namespace Zorvik
