/*
 * Builds the character model that a level shows and plays animations on it. CreateLevelRoleModel
 * hands its caller the owning pointer, while LevelRoleModel holds a weak one, so playing an
 * animation does not keep a released model alive.
 */
#include "level/hud/LevelRoleModel.h"

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Log.h"

namespace Zorvik {
namespace {

constexpr int kHeroine = 1;
constexpr int kKeepOwn = -1;

}  // namespace

std::shared_ptr<RoleObject> CreateLevelRoleModel(const Ref<RawImage>& rawImage, int level) {
  const auto& looks = ConfigManager::Instance().eliminateRoleApprearanceDataDict;
  if (looks.empty()) {
    Log::Error("CreateRoleModel error! eliminate_role_apprearance 数据读取失败");
    return nullptr;
  }
  RoleManager& roles = RoleManager::Instance();
  roles.DestroyRoleModel();
  // A level without an entry is no error: the model is still made, with -1 passed for both hair
  // and clothes.
  const EliminateRoleApprearanceData* look = looks.Find(level);
  std::unique_ptr<RoleObject> role = roles.CreateRoleModelRenderTexture(
      rawImage, kHeroine, kKeepOwn, look ? look->hairID : kKeepOwn, look ? look->clothID : kKeepOwn);
  return role;
}

bool LevelRoleModel::HasModel() const {
  const auto role = role_.lock();
  return role && role->Item() && role->Item()->IsAlive();
}

void LevelRoleModel::Play(std::string_view animation, bool isLoop, std::function<void()> onCompleted) {
  if (!HasModel()) return;
  role_.lock()->Item()->Play(animation, isLoop, false, std::move(onCompleted));
}

}  // namespace Zorvik
