/*
 * Derives waiting gifts, progress and remaining levels from the level about to be played and the
 * count of gifts opened. An opening is noted, granted, counted and saved in that order, and
 * LoadServer uses leftover notes to catch up the count.
 */
#include "economy/gifts/LevelGiftManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Strings.h"
#include "level/EliminateManager.h"

namespace Zorvik {

int LevelGiftManager::PrepareLevel() {
  return EliminateManager::Instance().Prepare2Level();
}

void LevelGiftManager::LoadServer() {
  curGetNum_ = std::max(DataManager::Instance().GetData<LevelGiftServerData>().giftGetNumber, 0);
  // The notes are compared with the count, so it must be loaded first.
  FinishOpenings();
}

void LevelGiftManager::FinishOpenings() {
  ItemManager::Instance().SettleNotes(
      kOpeningClaim,
      [this](std::string_view rest) {
        const auto number = ParseNumber<int>(rest);
        return !number || *number <= curGetNum_;
      },
      [this](std::string_view rest) {
        // Takes the noted number itself instead of adding one, so settling the same note twice
        // counts one gift.
        curGetNum_ = *ParseNumber<int>(rest);
        SaveServerDataImmediate();
      });
}

void LevelGiftManager::SaveServerData() {
  DataManager::Instance().GetData<LevelGiftServerData>().giftGetNumber = curGetNum_;
}

void LevelGiftManager::SaveServerDataImmediate() {
  DataManager::Instance().SaveDataByType(ServerDataType::levelGift);
}

int LevelGiftManager::WaitingAt(int level) const {
  // Level 34 with 2 gifts opened leaves 34 / 10 - 2 = 1 waiting.
  return level / kIntervalLevelNum - curGetNum_;
}

float LevelGiftManager::ProgressAt(int level) const {
  if (level == 0) return 0;
  if (WaitingAt(level) > 0) return 1;
  // Cut to two decimals, in single precision.
  const float progress =
      std::trunc(static_cast<float>(level % kIntervalLevelNum) / kIntervalLevelNum * 100.0f) / 100.0f;
  if (progress != 0) return progress;
  return kIntervalLevelNum * curGetNum_ < level ? 1.0f : 0.0f;
}

int LevelGiftManager::RemainingAt(int level) const {
  // With none waiting, level 34 has 6 to go and level 30 a full 10.
  return WaitingAt(level) > 0 ? kIntervalLevelNum : kIntervalLevelNum - level % kIntervalLevelNum;
}

void LevelGiftManager::OpenGiftAt(int level, const std::function<void()>& grant) {
  if (WaitingAt(level) <= 0) return;
  if (grant) {
    // The count has not risen yet, so the note carries the number this gift will have.
    ItemManager::Instance().NoteClaim(fmt::format("{}{}", kOpeningClaim, curGetNum_ + 1));
    grant();
  }
  ++curGetNum_;
  SaveServerDataImmediate();
}

}  // namespace Zorvik
