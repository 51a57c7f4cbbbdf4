#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// Why items were granted or spent. The name is the note of the game-data event.
ENGINE_ENUM(ItemChangeReason, None, GameFirstInit, ElimateLevelWin, SignAward, ShopBuy, UseProp, ChapterEndAward,
            AdReward, NewChapter, NewBook, Add5Step, AddHpFull, BuyCloth, StoryOption, GarderobeAppearance, LevelGift,
            PropUnlockPresent, Reward, DailyTaskReward, AchievementReward);

}  // namespace Zorvik
