/*
 * Reads a resting board and returns a sentence on the first thing found wrong, or nothing.
 * `FindBoardFault` walks the grids, then asks for standing matches, the turn's end, a possible
 * move and the goal display. The checks return an optional fault that their caller passes up at
 * once, so one fault hides those after it. One set of addresses runs through the whole walk, which
 * is how a cell or layer shared by two grids shows.
 */
#include <set>

#include "drive/play/Invariants.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/CellCode.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/Cell.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/SpawnCellManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/matching/MoveSearch.h"
#include "match3/rules/turn/StepManager.h"

namespace Drive {
namespace {

using namespace Zorvik;
using Fault = std::optional<std::string>;
using Seen = std::set<const LevelObject*>;

/// In world units.
constexpr float kPlaceTolerance = 0.02f;
// Strict bounds: a sprite at exactly this alpha still counts as invisible, as does one still
// fading in.
constexpr float kLeastAlpha = 0.95f;
constexpr float kLeastScale = 0.5f;

// The set takes the address and refuses a second one, so the order of the walk decides which grid
// gets the blame: the later one. The null test must stay first, as the next lines dereference the
// cell.
Fault CheckCell(const Ref<BaseCell>& cell, Seen& seen) {
  if (!cell) return "it holds a cell that has ended";
  if (!cell->IsSpawned()) return fmt::format("its {} is in the pool", cell->Type());
  if (!seen.insert(cell.Get()).second) return fmt::format("its {} is on another grid too", cell->Type());
  return {};
}

// The skin must hang under this grid's own layer, and both scales are tested, since a shrunken
// layer hides a piece of full size.
bool IsVisible(const MiddleCell& piece, const Node& layer) {
  if (!piece.skin || !piece.skin->transform) return false;
  const Node& node = *piece.skin->transform;
  const Ref<SpriteRenderer> sprite = piece.skin->GetSpriteRenderer();
  return node.IsUnder(layer) && node.LocalScale().x > kLeastScale && layer.LocalScale().x > kLeastScale && sprite &&
         sprite->IsActiveAndEnabled() && sprite->GetSprite() && sprite->GetColor().a > kLeastAlpha;
}

// Needs a grid with a layer and a middle cell; `CheckLayer` sees to both.
Fault CheckMiddleCell(const Grid& grid, Seen& seen) {
  const Ref<MiddleCell> cell = grid.GetMiddleCell();
  if (Fault fault = CheckCell(cell, seen)) return fault;
  if (cell->gridPos != grid.gridPosition)
    return fmt::format("its {} believes itself at {}", cell->Type(), cell->gridPos);
  // Other kinds are done here: colour and visibility are asked of normal pieces alone.
  if (cell->Type() != CellType::normal) return {};
  if (!IsColor(cell->color)) return "its piece has no colour";
  // A covering cell may hide the piece, so its look is not judged there.
  if (!grid.GetCell(CellType::covering) && !IsVisible(*cell, *grid.moveGrid->transform))
    return "its piece is invisible";
  return {};
}

/// The level writes a cell there that never holds anything: an entry that is no code, or a map entry other than a cell.
bool IsDeadCell(GridPosition pos) {
  const LevelLoader& level = LevelLoader::Instance();
  // The special map decides first; the middle entry matters just where that map has a plain cell.
  if (level.SpecialMapData.map[pos] != LabelString::kCell) return true;
  // These two labels are let through before parsing: an empty layer under them is reported, not
  // excused as dead.
  const std::string& entry = level.NormalMapData.middle[pos];
  return entry != LabelString::kMiddleNull && entry != LabelString::kLargeFill && !ParseMiddleCode(entry);
}

// Layers go into the same set as cells.
Fault CheckLayer(const Grid& grid, Seen& seen) {
  const MoveGridData& layer = *grid.moveGrid;
  if (!seen.insert(&layer).second) return "its layer is on another grid too";
  if (layer.transform->Parent() != grid.transform.Get()) return "its layer hangs under " + layer.transform->Path();
  // Local to the grid, so the right place is zero. An offset of (0.01, 0.01) is about 0.014 long
  // and passes; (0.02, 0.02) is about 0.028 and fails.
  if (glm::length(Vec2(layer.transform->LocalPosition())) > kPlaceTolerance) return "its layer is out of place";
  for (const auto& top : layer.topObstacles) {
    if (Fault fault = CheckCell(top, seen)) return fault;
  }
  if (layer.middleCell) return CheckMiddleCell(grid, seen);
  // Reached without a middle cell. A top obstacle or a dead cell explains the gap; otherwise the
  // layer is empty for no reason.
  if (layer.topObstacles.empty() && !IsDeadCell(grid.gridPosition))
    return "its layer holds nothing, so nothing can enter";
  return {};
}

Fault CheckGravity(const Grid& grid) {
  const GridPosition pos = grid.gridPosition;
  // Pieces enter at a spawn point, so once the board rests a layer must be there.
  if (!grid.moveGrid && Managers::spawnCellManager->IsSpawnPoint(pos)) return "it is an empty spawn point";
  if (grid.IsMoveable() && Managers::fallManager->FindFallDownGridPosition(pos) != GridPosition::none) {
    return "its piece could still fall";
  }
  return {};
}

// Compares both ways: a listed position without the cell is a fault, and so is a cell that the
// list misses.
Fault CheckAreas(const Grid& grid) {
  for (const CellType area : {CellType::chocolate, CellType::jelly, CellType::footcloth, CellType::oil}) {
    const bool isListed = Managers::specialCtrlManager->CheckPosHaveCellType(grid.gridPosition, area);
    if (isListed != static_cast<bool>(grid.GetCell(area))) {
      return fmt::format("the list of {} {} it", area, isListed ? "wrongly holds" : "lacks");
    }
  }
  return {};
}

Fault CheckGrid(const Grid& grid, Seen& seen) {
  for (const auto& bottom : grid.fixedGrid.bottomCells) {
    if (Fault fault = CheckCell(bottom, seen)) return fault;
  }
  // A grid without a layer is no fault here; `CheckGravity` decides whether it may lack one.
  if (Fault fault = grid.moveGrid ? CheckLayer(grid, seen) : Fault()) return fault;
  if (Fault fault = CheckGravity(grid)) return fault;
  return CheckAreas(grid);
}

Fault CheckGoalDisplay() {
  const Ref<UILevelPanel> panel = Managers::goalManager->TopUI();
  // Without a panel there is nothing to compare.
  if (!panel) return {};
  for (const auto& [goal, count] : Managers::goalManager->Counts()) {
    const int shown = panel->ShownCount(goal);
    if (shown != count) return fmt::format("the goal {} is at {} but shows {}", goal, count, shown);
  }
  return {};
}

}  // namespace

Fault FindBoardFault() {
  Seen seen;
  for (const auto& grid : Managers::board->AllGrids()) {
    if (const Fault fault = CheckGrid(*grid, seen)) {
      return fmt::format("row {}, column {}: {}", grid->gridPosition.row, grid->gridPosition.column, *fault);
    }
  }
  if (!MatchManager::FindMatch().empty()) return "a match is left standing";
  const int moves = Managers::stepManager->LeftSteps();
  // The falling's own step count must have caught up with the moves left; until then the turn is
  // still running.
  if (Managers::fallManager->step != moves) return "the turn has not ended";
  // With no moves left a stuck board is acceptable, so the search is skipped.
  if (moves > 0 && MoveSearch::FindAll().empty()) return "there is no move and no reshuffle";
  return CheckGoalDisplay();
}

}  // namespace Drive
