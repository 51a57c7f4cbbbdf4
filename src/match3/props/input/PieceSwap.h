#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "match3/cells/EliminateReason.h"

namespace Zorvik::Match3Core {

class Grid;

/// One swap, from the request to its outcome. It is a value: each step hands a copy to the next.
/// The move starts from the first grid. Both grids are locked as `swapping` until the outcome frees them.
class PieceSwap {
public:
  /// Both must be on the board.
  PieceSwap(GridPosition first, GridPosition second);

  /// By the rules: it may be refused, come back, make a match or fire special pieces.
  void Start() const;
  /// Exchanges the two cells and does nothing else.
  void SwapInExchangeCellsMode() const;
  /// Sends the two pieces past each other and exchanges them in the model at once. When they have arrived it frees
  /// the grids and calls back, with false when a blast has taken one of the pieces meanwhile.
  void Exchange(std::function<void(bool isIntact)> onArrival = {}) const;

private:
  void GoBack() const;
  void Bounce() const;
  /// Applies the matches that the swap has made, for one move; false when there are none, or no move is left.
  bool TryMatch() const;

  void NotPropWithNotProp() const;
  void PropWithNotProp() const;
  void NotPropWithNull() const;
  void PropWithNull() const;

  void PropWithProp() const;
  void Combine(const EliminateReason& hit, bool firstSurvives) const;

  bool IsIntact() const;
  void Unlock() const;
  void SpreadFootCloth() const;
  bool HaveFootCloth() const { return firstHasFootCloth_ || secondHasFootCloth_; }

  Ref<Grid> first_;
  Ref<Grid> second_;
  // As the swap began.
  bool firstHasFootCloth_;
  bool secondHasFootCloth_;
};

}  // namespace Zorvik::Match3Core
