#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "match3/cells/EliminateReason.h"

namespace Zorvik {

using Reasons = std::vector<EliminateReasonType>;

/// The hits of special pieces and boosters, which every obstacle and area takes.
inline const Reasons kPropHits = {EliminateReasonType::line,        EliminateReasonType::bomb,
                                  EliminateReasonType::butterfly,   EliminateReasonType::butterfly_end,
                                  EliminateReasonType::pie,         EliminateReasonType::full_bomb,
                                  EliminateReasonType::magic_hammer};

/// `reasons` and `more`, sorted as a cell's list of the reasons it takes.
inline Reasons With(Reasons reasons, std::initializer_list<EliminateReasonType> more) {
  reasons.insert(reasons.end(), more);
  std::ranges::sort(reasons);
  return reasons;
}

}  // namespace Zorvik
