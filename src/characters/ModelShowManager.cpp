/*
 * Reads each role's looks from the configuration and recognises the debug double presses. The
 * viewer calls both update methods from its own Update, and each method keeps a press time of its
 * own, so that the two gestures do not mix.
 */
#include "characters/ModelShowManager.h"

#include "characters/ModelShowView.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "ui/window/UIManager.h"

namespace Zorvik {

namespace {

constexpr std::string_view kViewName = "ModelShowView";

std::vector<int> Ids(std::string_view list) {
  std::vector<int> ids;
  for (const std::string_view part : Split(list, ',')) {
    // A part that is no number is logged and left out, so "3, x, 5" gives 3 and 5.
    if (const auto id = ParseNumber<int>(Trim(part))) {
      ids.push_back(*id);
    } else {
      Log::Error("role_mod lists \"{}\", which is not a look", part);
    }
  }
  return ids;
}

/// True for the second of two presses close together; `last` takes the time of every press.
bool IsDoublePress(double& last) {
  const double now = Time::Now();
  const bool isDouble = now - last < ModelShowManager::kDoublePressSeconds;
  // The time is stored after a double press too, so presses at 1.0, 1.1 and 1.25 seconds count as
  // two double presses.
  last = now;
  return isDouble;
}

bool SecondFingerWentDown() {
  const auto touches = Input::Touches();
  // The last touch in the list must be the one that began, so one finger can rest while another
  // taps.
  return touches.size() >= 2 && touches.back().phase == TouchPhase::Began;
}

}  // namespace

OrderedMap<int, LookUse> ModelShowManager::GetRoleUseAppreaceData() const {
  OrderedMap<int, LookUse> looks;
  for (const auto& [id, row] : ConfigManager::Instance().roleModDict) {
    looks[id] = {{ApprearancePos::Skin, Ids(row.skin)},
                 {ApprearancePos::Hair, Ids(row.hair)},
                 {ApprearancePos::Cloth, Ids(row.cloth)}};
  }
  return looks;
}

int ModelShowManager::GetUseNum(int roleId) const {
  const auto looks = GetRoleUseAppreaceData();
  const LookUse* use = looks.Find(roleId);
  std::size_t most = 0;
  if (use) {
    // Lists of 2, 1 and 4 looks give 4; a role that is not in the table gives 0.
    for (const auto& [pos, ids] : *use) most = std::max(most, ids.size());
  }
  return static_cast<int>(most);
}

void ModelShowManager::PrepareRoleModel(const std::function<void()>& onComplete) {
  Log::Info("PrepareRoleModel");
  if (onComplete) onComplete();
}

void ModelShowManager::UpdateBottomUI() {
  // The press is tested before IsDoublePress, which stores the time on every call. Called on each
  // frame, it would take any press for a double one.
  if (!Input::WasPressed() || !GameDriver::Instance().DebugMode) return;
  if (!IsDoublePress(lastClickTime)) return;
  const auto view = UI::UIManager::Instance().FindWindow<ModelShowView>(kViewName);
  // Acts only on a visible viewer whose controls the timer of ToggleBottom has hidden.
  if (view && view->IsVisible() && view->IsHidden() && view->IsPicked()) view->SetBottomUIState(true);
}

void ModelShowManager::UpdateGameMode() {
  if (!SecondFingerWentDown() || !GameDriver::Instance().DebugMode) return;
  if (IsDoublePress(lastClickTime2)) GameDriver::Instance().TestMode = !GameDriver::Instance().TestMode;
}

void ModelShowManager::ResetData() {
  // The story is blanked before the reload; the other way round, the old progress would be read
  // back in.
  DataManager::SaveGlobalDataByKey(EnumName(ServerDataType::story), "");
  DataManager::Instance().LoadData();
}

}  // namespace Zorvik
