#pragma once

#include <functional>
#include <vector>

#include "match3/cells/Cell.h"
#include "match3/cells/areas/AreaBorders.h"

namespace Zorvik::Match3Core {

class Grid;

/// The level's chocolate. After every turn in which none of it was hit, it takes one piece beside it.
class ChocolateCtrl final : public AreaCtrl {
public:
  ChocolateCtrl();

  /// Draws the area at the level's start.
  void InitInScreen();
  void AnimateCrateCarpet(const Grid& grid, const std::function<void()>& onComplete = {});
  /// The chocolate there has lost its last hit point: it goes, and whatever it hid comes out.
  void BeTrigger(EliminateReason reason, GridPosition selfPos);
  void AnimateDestoryCarpet(const Grid& grid);
  /// Grows over the piece there, which goes without being counted.
  void TryCreateChocolateAt(GridPosition position);
  /// Puts chocolate there at once, hiding `mcq`: a chocolate that an obstacle had hidden.
  void TryCreateChocolateAt(GridPosition position, CellQueue mcq);
  void TurnEndDo() override;

  /// The uncovered grids beside `from` that growth may take: plain pieces, or special pieces when there is none.
  /// Each grid once, in the order found.
  std::vector<GridPosition> SpreadCandidates(const std::vector<GridPosition>& from) const;

  /// Cleared by every hit, so that the turn's end grows nothing.
  bool CanSpread = true;

private:
  void Cover(GridPosition position);
  void CreateChildCell(GridPosition selfPos);

  CellQueue childs_;
};

}  // namespace Zorvik::Match3Core
