#include "core/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"

namespace Zorvik {
namespace {

/// In a look, a part that stays as the player dressed it.
constexpr int kKeptLook = -1;

}  // namespace

std::shared_ptr<LevelRole> EliminateManager::CreateRoleModel(const Ref<RawImage>& ri, int curLevel) {
  const auto& looks = ConfigManager::Instance().eliminateRoleApprearanceDataDict;
  if (looks.empty()) {
    Log::Error("CreateRoleModel error! eliminate_role_apprearance 数据读取失败");
    return {};
  }
  const EliminateRoleApprearanceData* row = looks.Find(curLevel);
  const int hair = row ? row->hairID : kKeptLook;
  const int cloth = row ? row->clothID : kKeptLook;
  // The characters' render rig draws the model into `ri`; until it is part of the game, the level goes on without.
  Log::Warning("CreateRoleModel: no render rig for the main character (level {}, hair {}, cloth {}, into {})", curLevel,
               hair, cloth, ri ? "a picture" : "nothing");
  return {};
}

void EliminateManager::SetRole2RI(const Ref<RawImage>& ri) {
  if (!role_ || !role_->HasModel() || !ri) return;
  Log::Warning("SetRole2RI: no render rig to show the character elsewhere");
}

}  // namespace Zorvik
