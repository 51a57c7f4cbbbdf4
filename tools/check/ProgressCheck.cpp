/*
 * Checks the rows behind daily tasks, achievements and gifts against the item table, the enums and
 * the sprites they refer to. The registered function loads the tables, then gives each row an item
 * of its own. The helpers throw at the first fault, so a bad row stops there and the next row is
 * still checked.
 */
#include <algorithm>

#include <fmt/format.h>

#include "check/Check.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace {

using namespace Zorvik;

constexpr std::size_t kGiftSlots = 4;

void RequireItem(int itemId) {
  if (!ConfigManager::Instance().itemDataDic.contains(itemId)) throw Engine::Error("there is no item {}", itemId);
}

// Every task that is drawn must be reachable by playing, and show an icon and a reward that exist.
void CheckTask(const TaskData& task) {
  const auto target = Engine::ParseEnum<TaskTarget>(task.target);
  if (!target || *target == TaskTarget::None) throw Engine::Error("\"{}\" is no task target", task.target);
  if (*target == TaskTarget::CollectGoldMedals) throw Engine::Error("nothing counts gold medals");
  if (task.count <= 0) throw Engine::Error("its count is {}", task.count);
  Check::RequireAsset<Engine::Sprite>(task.assets);
  RequireItem(task.rewardId);
}

void CheckAchievement(int id, const AchievementData& row) {
  const auto known = Engine::EnumValues<AchievementTarget>();
  if (std::ranges::find(known, static_cast<AchievementTarget>(id)) == known.end())
    throw Engine::Error("{} is no achievement", id);
  // Both lists are split at '|' and must have exactly maxpuzzle entries. With maxpuzzle 3,
  // "10|20|30" fits and "10|20" does not.
  const auto targets = Engine::Split(row.num, '|');
  const auto rewards = Engine::Split(row.reward, '|');
  if (row.maxpuzzle <= 0 || static_cast<int>(targets.size()) != row.maxpuzzle ||
      static_cast<int>(rewards.size()) != row.maxpuzzle) {
    throw Engine::Error("it needs {} targets and rewards", row.maxpuzzle);
  }
  for (const std::string_view reward : rewards) {
    const auto parts = Engine::Split(reward, '#');
    // The item stays empty unless there are exactly two parts, so the next test reads parts[1]
    // only when it exists. "5#2" passes if item 5 exists; "5" and "5#x" are refused.
    const auto item = parts.size() == 2 ? Engine::ParseNumber<int>(parts[0]) : std::nullopt;
    if (!item || !Engine::ParseNumber<int>(parts[1])) throw Engine::Error("\"{}\" is no reward", reward);
    RequireItem(*item);
  }
}

// All fixed rewards together take one slot and each random one takes its own. Three random rewards
// with a fixed one fill the 4 slots; four random ones with a fixed one need 5 and throw.
void CheckGift(int giftId) {
  const GiftData* gift = ConfigManager::Instance().giftDataDic.Find(giftId);
  if (!gift) throw Engine::Error("it is missing");
  if (static_cast<std::size_t>(gift->randomNum + (gift->fixRewardCount > 0 ? 1 : 0)) > kGiftSlots)
    throw Engine::Error("it holds more than {} items", kGiftSlots);
}

const Check::Register kCheck([] {
  ConfigManager& config = ConfigManager::Instance();
  // Without the tables there are no rows to walk.
  if (!config.Init()) return;
  for (const auto& [id, task] : config.taskDict) Check::Item(fmt::format("task {}", id), [&] { CheckTask(task); });
  for (const auto& [id, row] : config.AchievementDataDict) {
    Check::Item(fmt::format("achievement {}", id), [&] { CheckAchievement(id, row); });
  }
  for (const int giftId : DailyTaskManager::giftIds) {
    Check::Item(fmt::format("gift {}", giftId), [&] { CheckGift(giftId); });
  }
});

}  // namespace
