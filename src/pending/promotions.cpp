// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "economy/promotions/PromotionManager.h"
#include "economy/sign/SignManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void PromotionManager::LoadServer() {}

void PromotionManager::UpdateServerData() {}

void SignManager::LoadServerData() {}

void SignManager::SaveServerData() {}

}  // namespace Zorvik
