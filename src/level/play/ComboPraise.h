#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik::ComboPraise {

inline constexpr int kNoTier = -1;

/// The praise that a turn has earned, from its normal matches, fired special pieces and other removed pieces.
int Tier(int matches, int fired, int removed);

/// A word of the tier that has not been shown in its present cycle. A cycle ends when all have been shown.
std::string DrawWord(int tier, OrderedMap<int, std::vector<std::string>>& used);

}  // namespace Zorvik::ComboPraise
