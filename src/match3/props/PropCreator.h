#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"

namespace Zorvik::Match3Core {

class IPropCreateStrategy {
public:
  virtual ~IPropCreateStrategy() = default;
  virtual CellType GetPropType() const = 0;
  /// `area` is not empty, and runs from the bottom of the board upward.
  virtual GridPosition GetPos(const std::vector<GridPosition>& area) const = 0;
};

/// The gift for a video: never a butterfly, and more often in the upper half.
class CreateAdRewardPropStrategy final : public IPropCreateStrategy {
public:
  CellType GetPropType() const override;
  GridPosition GetPos(const std::vector<GridPosition>& area) const override;
};

/// The bonus for a move that is left over: never a same-colour piece.
class CreateLevelCompletedPropStrategy final : public IPropCreateStrategy {
public:
  CellType GetPropType() const override;
  GridPosition GetPos(const std::vector<GridPosition>& area) const override;
};

/// Draws the kind and the place of a special piece that is given as a reward. The caller places it.
class PropCreator {
public:
  struct Prop {
    CellType type;
    GridPosition pos;
  };

  explicit PropCreator(std::unique_ptr<IPropCreateStrategy> strategy) : strategy_(std::move(strategy)) {}

  CellType GetPropType() const { return strategy_->GetPropType(); }
  // Nothing when no plain piece is free to give way.
  std::optional<GridPosition> GetPos() const;
  std::optional<Prop> CreateProp() const;

private:
  std::unique_ptr<IPropCreateStrategy> strategy_;
};

}  // namespace Zorvik::Match3Core
