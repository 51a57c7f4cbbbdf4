// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "characters/RoleManager.h"
#include "characters/wardrobe/GarderobeManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void GarderobeManager::Dispose() {}

void GarderobeManager::ExitGarderobe() {}

void GarderobeManager::Init() {}

void GarderobeManager::Inited() {}

void GarderobeManager::LoadServerData() {}

int RoleManager::CaculateInitRoleItemByChapterFrameCount(int bookId, int chapter) {
  return {};
}

void RoleManager::Dispose() {}

void RoleManager::Init() {}

Routine RoleManager::InitRoleItemByChapter(int bookId, int chapter, std::function<void()> onStep) {
  co_return;
}

void RoleManager::SaveServerData() {}

void GarderobeManager::SetEnterType(EnterType et) {}

}  // namespace Zorvik
