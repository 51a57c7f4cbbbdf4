/*
 * Draws a weighted random kind and a random place for a reward piece. PropCreator gets the free
 * positions from the board and passes them to its strategy only when there are some.
 */
#include "match3/props/PropCreator.h"

#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"

namespace Zorvik::Match3Core {
namespace {

// Out of ten: draws of 0 to 3 choose the lower half, the other six the upper.
constexpr int kLowerHalfTenths = 4;

}  // namespace

CellType CreateAdRewardPropStrategy::GetPropType() const {
  using enum CellType;
  return *RandomIndexByProb<CellType>({tool_row, tool_col, tool_bomb, tool_same}, {40, 25, 25, 10});
}

GridPosition CreateAdRewardPropStrategy::GetPos(const std::vector<GridPosition>& area) const {
  const int count = static_cast<int>(area.size());
  const bool isLow = Random::Range(0, 10) < kLowerHalfTenths;
  // The halves are counted in positions, not in rows. With 9 positions, indexes 0 to 3 are low and
  // 4 to 8 are high.
  return area.at(isLow ? Random::Range(0, count / 2) : Random::Range(count / 2, count));
}

CellType CreateLevelCompletedPropStrategy::GetPropType() const {
  using enum CellType;
  return *RandomIndexByProb<CellType>({tool_butterfly, tool_row, tool_col, tool_bomb}, {35, 25, 25, 15});
}

GridPosition CreateLevelCompletedPropStrategy::GetPos(const std::vector<GridPosition>& area) const {
  return GetRandomItem(area);
}

std::optional<GridPosition> PropCreator::GetPos() const {
  const std::vector<GridPosition> area = Managers::board->GetVaildCreatePropPos();
  if (!area.empty()) return strategy_->GetPos(area);
  Log::Warning("无有效区域生成道具！");
  return std::nullopt;
}

std::optional<PropCreator::Prop> PropCreator::CreateProp() const {
  // The kind is drawn first and is thrown away when there is no place for it.
  const CellType type = GetPropType();
  if (const auto pos = GetPos()) return Prop{type, *pos};
  return std::nullopt;
}

}  // namespace Zorvik::Match3Core
