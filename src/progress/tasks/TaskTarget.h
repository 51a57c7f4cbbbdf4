#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// What a daily task counts.
ENGINE_ENUM(TaskTarget, None, ChoosePremiumHairstyles, ChoosePremiumOutfits, ChooseChoices, ChoosePremiumChoices,
            ReadChapter, ReadNewChapter, MakeRockets, MakeBombs, MakeRainbows, MakeFireworks, MatchRocketsWithBombs,
            MatchFireworksWithRockets, MatchFireworksWithBombs, CollectColor0, CollectColor1, CollectColor2,
            CollectColor3, CollectColor4, CollectGoldMedals, EarnTickets, CollectMoves, UseMagics, UseBoosters,
            WatchAds, UseGems, UseTickets);

}  // namespace Zorvik
