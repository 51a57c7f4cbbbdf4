// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "characters/wardrobe/GarderobeManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void GarderobeManager::Dispose() {}

void GarderobeManager::ExitGarderobe() {}

void GarderobeManager::Init() {}

void GarderobeManager::Inited() {}

void GarderobeManager::LoadServerData() {}

void GarderobeManager::SetEnterType(EnterType et) {}

}  // namespace Zorvik
