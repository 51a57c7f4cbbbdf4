/*
 * Runs Init on each shared manager in the listed order, guarding every call separately so that a
 * failure in one still lets the next ones start.
 */
#include "core/app/StartUp.h"

#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/shop/PurchaseReceiver.h"
#include "engine/base/Diagnostics.h"
#include "level/EliminateManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik::StartUp {
namespace {

/// One manager's failure must not keep the player on the loading screen.
template <class... Managers>
void InitEach() {
  (Guarded([] { Managers::Instance().Init(); }), ...);
}

}  // namespace

void InitManagers() {
  // The fold goes from left to right, so a manager that needs another one ready must stand after
  // it.
  InitEach<RedSpotManager, RecorderManager, EliminateManager, DailyTaskManager, AchievementManager, ItemManager,
           HeartManager, PurchaseReceiver>();
}

}  // namespace Zorvik::StartUp
