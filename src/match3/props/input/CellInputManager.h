#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "match3/props/input/BoardPointer.h"
#include "match3/props/input/CellSelection.h"

namespace Zorvik::Match3Core {

/// The in-level boosters, numbered as `selectMagicProp` tells them.
enum class MagicProp { Hammer, Brush, Hand };

/// The player's way onto the board: it turns the pointer into selections, swaps, fired pieces and booster uses.
class CellInputManager final : public LevelObject {
public:
  void Update();
  void LateUpdate();

  /// Off until the level's introduction has closed, and while the shop covers the level.
  bool AllowOperation() const;
  void SetAllowOperation(bool allow) { allowOperation_ = allow; }

  /// The grid under a screen point, or `GridPosition::none`.
  static GridPosition GetGridPositionByMousePoint(Vec2 point);
  /// The side neighbour of `pressed` that a drag from `pressPoint` goes toward once `pointer` has left that grid,
  /// however far it went; `GridPosition::none` while it has not, and where that way has no grid.
  static GridPosition DraggedOnto(GridPosition pressed, Vec2 pressPoint, Vec2 pointer);

  void OneClick2(GridPosition pos) { Click(pos, false); }
  void DoubleClick2(GridPosition pos) { Click(pos, true); }
  /// Moves the piece at `first` toward its neighbour `second`, if the rules or the armed hand allow it.
  void Swap(GridPosition first, GridPosition second);

  /// The grid under the latest press, or `GridPosition::none`.
  GridPosition PressedGrid() const { return pressedGrid_; }
  /// Where a click on a neighbour would swap from, or `GridPosition::none`.
  GridPosition Selected() const { return selection_.Selected(); }
  /// Where the latest press began, in screen pixels.
  Vec2 PressPoint() const { return pointer_.PressPoint(); }
  /// The step from the pressed grid to the one the latest press dragged it onto; `GridPosition::none` until it has.
  GridPosition DragDirection() const { return dragDirection_; }
  /// Gives the selection's marker back to its pool.
  void ReleaseClickEffect() { selection_.ReleaseClickEffect(); }

  // At most one booster is armed. The next tap applies the hammer or the brush ("bomb"), the next swap the hand.
  void UseMagicHammer() { Arm(MagicProp::Hammer); }
  void UseMagicBomb() { Arm(MagicProp::Brush); }
  void UseMagicHand() { Arm(MagicProp::Hand); }
  void CancelUseMagicHammer() { Disarm(MagicProp::Hammer); }
  void CancelUseMagicBomb() { Disarm(MagicProp::Brush); }
  void CancelUseMagicHand() { Disarm(MagicProp::Hand); }
  bool UseMagicHammerNext() const { return armed_ == MagicProp::Hammer; }
  bool UseMagicBombNext() const { return armed_ == MagicProp::Brush; }
  bool UseMagicHandNext() const { return armed_ == MagicProp::Hand; }
  void Arm(MagicProp booster);
  void Disarm(MagicProp booster);
  /// Applies an armed hammer or brush and disarms it. False when there is none that can work there.
  bool TryUseMagicProp(GridPosition pos);

  /// Told the number of a booster just before it is armed.
  Signal<int> selectMagicProp;
  /// For debugging: a swap only exchanges the two cells.
  bool ExchangeCellsMode = false;

private:
  void Click(GridPosition pos, bool isDouble);
  void Drag();
  void FireByTap(GridPosition pos);
  void SwapByHand(GridPosition first, GridPosition second);

  BoardPointer pointer_;
  CellSelection selection_;
  GridPosition pressedGrid_ = GridPosition::none;
  GridPosition dragDirection_ = GridPosition::none;
  bool allowOperation_ = false;
  double lastOneClickPropTime_ = 0;
  std::optional<MagicProp> armed_;
  /// The grids that a hand is working on.
  std::vector<GridPosition> handSwapCells_;
};

}  // namespace Zorvik::Match3Core
