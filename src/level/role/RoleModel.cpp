/*
 * Plays animations on a character that is held only weakly, and builds the character shown for a
 * level into a raw image. The model is looked up again at each call, so once it is gone a play
 * does nothing. The level's row in the config table picks hair and cloth.
 */
#include "level/role/RoleModel.h"

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"

namespace Zorvik {
namespace {

constexpr int kMainRole = 1;
/// In a look, a part that stays as the player dressed it.
constexpr int kKeptLook = -1;

}  // namespace

bool RoleModel::HasModel() const {
  const auto role = role_.lock();
  return role && role->Item() && role->Item()->IsAlive();
}

void RoleModel::Play(std::string_view animation, bool isLoop, std::function<void()> onCompleted) {
  // Without a live model onCompleted is dropped uncalled, so nothing may wait for it.
  if (HasModel()) role_.lock()->Item()->Play(animation, isLoop, false, std::move(onCompleted));
}

std::shared_ptr<RoleObject> EliminateManager::CreateRoleModel(const Ref<RawImage>& ri, int curLevel) {
  const auto& looks = ConfigManager::Instance().eliminateRoleApprearanceDataDict;
  if (looks.empty()) {
    Log::Error("CreateRoleModel error! eliminate_role_apprearance 数据读取失败");
    return {};
  }
  RoleManager& roles = RoleManager::Instance();
  // The old model goes before its successor is made; an empty table has returned above and leaves
  // it standing.
  roles.DestroyRoleModel();
  const EliminateRoleApprearanceData* row = looks.Find(curLevel);
  // A level with no row keeps the player's own hair and cloth.
  const int hair = row ? row->hairID : kKeptLook;
  const int cloth = row ? row->clothID : kKeptLook;
  return roles.CreateRoleModelRenderTexture(ri, kMainRole, kKeptLook, hair, cloth);
}

void EliminateManager::SetRole2RI(const Ref<RawImage>& ri) {
  RoleManager::Instance().SetRenderRawImage(ri);
}

}  // namespace Zorvik
