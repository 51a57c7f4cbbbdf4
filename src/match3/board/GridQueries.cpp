/*
 * Answers questions about what stands on a grid without changing it, from its bottom cells, middle
 * cell and top obstacles and the flags in their info. A grid without a moving layer has no middle
 * type and no color and cannot be moved, yet it can be swapped into and does not refuse the
 * butterfly. Each query therefore checks for the layer itself and picks its own answer for that
 * case.
 */
#include <algorithm>

#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/Cell.h"
#include "match3/props/PropManager.h"

namespace Zorvik::Match3Core {

Ref<BaseCell> Grid::GetCell(CellType ct) const {
  if (const auto bottom = fixedGrid.GetCell(ct)) return bottom;
  if (!moveGrid) return {};
  if (const auto& middle = moveGrid->middleCell) {
    // A piece carried by the middle cell is found before the middle cell itself.
    if (middle->collectCell && middle->collectCell->Type() == ct) return Ref<CollectCell>(middle->collectCell);
    if (middle->Type() == ct) return middle;
  }
  for (const auto& top : moveGrid->topObstacles) {
    if (top->Type() == ct) return top;
  }
  return {};
}

bool Grid::Holds(const BaseCell& cell) const {
  // Compared by address, so another cell of the same type does not count.
  const auto isCell = [&cell](const auto& held) { return held.Get() == &cell; };
  if (std::ranges::any_of(fixedGrid.bottomCells, isCell)) return true;
  return moveGrid && (isCell(moveGrid->middleCell) || std::ranges::any_of(moveGrid->topObstacles, isCell));
}

bool Grid::CheckGridHaveCell(std::span<const CellType> types) const {
  return std::ranges::any_of(types, [this](CellType type) { return static_cast<bool>(GetCell(type)); });
}

CellType Grid::GetMiddleCellType() const {
  return moveGrid && moveGrid->middleCell ? moveGrid->middleCell->Type() : CellType::none;
}

ColorType Grid::GetColorType() const {
  return moveGrid ? moveGrid->GetColorType() : ColorType::none;
}

// A colored piece that may not match gives `none` here, while `GetColorType` still tells its
// color.
ColorType Grid::GetMatchedColor() const {
  return moveGrid && moveGrid->Allows(&CellInfo::AllowMatch) ? GetColorType() : ColorType::none;
}

bool Grid::HasMatchedCell() const {
  return GetMatchedColor() != ColorType::none;
}

bool Grid::HasTopObstacle() const {
  return HasTopObstacle(CellType::lock_chain) || HasTopObstacle(CellType::oil) || HasTopObstacle(CellType::moveoil);
}

bool Grid::HasTopObstacle(CellType type) const {
  return moveGrid && moveGrid->HasTopObstacle(type);
}

bool Grid::HasProp() const {
  // The type is tested first because `moveGrid` may be empty; this relies on `IsTool` being false
  // for `none`. Anything on top counts here, even a covering.
  return IsTool(GetMiddleCellType()) && moveGrid->topObstacles.empty();
}

bool Grid::HasCollection() const {
  return IsCollection(GetMiddleCellType());
}

bool Grid::IsMoveable() const {
  return moveGrid && moveGrid->IsMoveable();
}

bool Grid::IsSwapable() const {
  return !moveGrid || moveGrid->IsSwapable();
}

bool Grid::CanSelectBySame() const {
  return moveGrid && moveGrid->Allows(&CellInfo::CanSelectBySame);
}

// Asks only the top obstacles; with none of them the answer is yes, whatever the middle cell is.
bool Grid::CanSelectByButterfly() const {
  const auto allows = [](const auto& top) { return top->info.CanSelectByButterfly; };
  return !moveGrid || std::ranges::all_of(moveGrid->topObstacles, allows);
}

bool Grid::HasSelectedByButterfly() const {
  return Managers::propManager->HasSelectedByButterfly(gridPosition);
}

bool Grid::CanSpreadFootCloth() const {
  const auto allows = [](const auto& cell) {
    // At 2 HP `AllowCarpetSpread` is enough; at 1 HP the cell needs `AllowCarpetSpreadOnDie` as
    // well.
    return cell->info.AllowCarpetSpread && (cell->info.HP != 1 || cell->info.AllowCarpetSpreadOnDie);
  };
  const auto middle = GetMiddleCell();
  // Without a middle cell the top obstacles are not asked. With one, the moving layer is sure to
  // exist.
  return !middle || (allows(middle) && std::ranges::all_of(moveGrid->topObstacles, allows));
}

bool Grid::CheckUseMagicHammer() const {
  const auto middle = GetMiddleCell();
  if (!middle || IsBusy() || HasSelectedByButterfly()) return false;
  // A bottle with 2 HP refuses the hammer; at 1 HP it accepts it.
  const bool isEmptyBottle = middle->Type() == CellType::bottle && middle->info.HP > 1;
  return !isEmptyBottle;
}

int Grid::GetJellyHp() const {
  const auto jelly = fixedGrid.GetCell(CellType::jelly);
  return jelly ? jelly->info.HP : 0;
}

}  // namespace Zorvik::Match3Core
