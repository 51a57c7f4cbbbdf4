// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "economy/gifts/LevelGiftManager.h"
#include "economy/rewards/AdPopBoxView.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void LevelGiftManager::LoadServer() {}

void LevelGiftManager::SaveServerData() {}

}  // namespace Zorvik

namespace Zorvik::UI {

void AdPopBoxView::SetAdPopBoxType(AdPopBoxType type) {}

}  // namespace Zorvik::UI
