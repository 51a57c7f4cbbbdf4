/*
 * Finds colour matches on the board and carries them out in two stages. FindMatch copies the
 * colours into a map for MatchUtil, and the callers that want special pieces then settle where
 * each one is born. ApplyMatch skips a match that may still grow, locks the others at once and
 * hits them after EliminateTime, either piece by piece or through Gathering. CreatePropCell and
 * DespawnCell are the steps that replace a middle cell.
 */
#include "match3/rules/matching/MatchManager.h"

#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/board/WallManager.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/SpawnCellManager.h"
#include "match3/rules/matching/Gathering.h"
#include "match3/rules/matching/MatchUtil.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core::MatchManager {
namespace {

constexpr float kPropGrowTime = 0.2f;

/// A special piece is not born under a chain or oil, nor in the place of an egg or a luck piece, if that can be helped.
void ChangeCombinePoint(MatchResult& match) {
  if (match.matchType == MatchType::normal) return;
  const Ref<Grid> grid = Managers::board->GetGrid(match.combinePoint);
  const CellType type = grid->GetMiddleCellType();
  if (!grid->HasTopObstacle() && type != CellType::luck && type != CellType::egg) return;

  // The new point is drawn at random from the other cells without a top obstacle. If four cells
  // match and the point and one more are chained, two remain to choose from; if none remains, the
  // point stays.
  std::vector<GridPosition> free = match.matchedPoints;
  std::erase_if(free, [&](GridPosition pos) {
    return pos == match.combinePoint || Managers::board->GetGrid(pos)->HasTopObstacle();
  });
  if (!free.empty()) match.combinePoint = GetRandomItem(free);
}

/// Whether the next piece to come down that column to `from` is, or may be, of that colour.
bool SameCellFallingDown(GridPosition from, ColorType color) {
  // Climbs from `from` and lets the first telling grid decide. An empty one is passed if a piece
  // can come through it, a standing piece of the colour is passed too, a falling one of the colour
  // gives true and another colour gives false. So an empty grid below a falling red piece is true
  // for red and false for blue.
  for (GridPosition pos = from; const Ref<Grid> grid = Managers::board->FindGrid(pos); pos = pos + GridPosition::up) {
    if (!grid->moveGrid) {
      const GridPosition above = pos + GridPosition::up;
      // At the top of the column only a spawn point can still deliver, and its next colour is not
      // known here, so it counts as a possible match.
      if (!Managers::board->IsVaildPos(above)) return Managers::spawnCellManager->IsSpawnPoint(pos);
      if (!Managers::wallManager->CanMove(above, pos)) return false;
    } else if (grid->GetMatchedColor() != color) {
      return false;
    } else if (grid->IsFallDown()) {
      return true;
    }
  }
  return false;
}

// Tests the cells beside and above the match from which a falling piece could join. Where both the
// cell above and a side cell belong to the match, the test moves two rows up on that side: for {2,
// 3} with {3, 3} and {2, 4} matched, it starts at {4, 4}.
bool MayYetGrow(const MatchResult& match) {
  return std::ranges::any_of(match.matchedPoints, [&](GridPosition pos) {
    const bool goesUp = match.Contains(pos + GridPosition::up);
    if (!goesUp && SameCellFallingDown(pos + GridPosition::up, match.color)) return true;
    for (const GridPosition side : {pos + GridPosition::left, pos + GridPosition::right}) {
      if (!match.Contains(side)) {
        if (SameCellFallingDown(side, match.color)) return true;
      } else if (goesUp && SameCellFallingDown(side + GridPosition::up * 2, match.color)) {
        return true;
      }
    }
    return false;
  });
}

std::vector<MatchedPiece> Lock(const MatchResult& match) {
  std::vector<MatchedPiece> pieces;
  for (const GridPosition pos : match.matchedPoints) {
    Grid& grid = *Managers::board->GetGrid(pos);
    // A piece still on its way down is handed over from its fall before the lock is set, so that
    // the fall and the match do not both hold it.
    if (Managers::fallManager->CanJoinMatch(grid)) Managers::fallManager->FallDownCellToMatchCell(grid);
    grid.SetLockType(LockReasonType::eliminating);
    // The pieces are noted now because the hits come later.
    pieces.emplace_back(grid);
  }
  return pieces;
}

void Eliminate(const MatchResult& match, const std::vector<MatchedPiece>& pieces) {
  if (match.matchType == MatchType::normal) {
    for (const MatchedPiece& piece : pieces) {
      piece.Hit({.reasonType = EliminateReasonType::color_match, .color = match.color, .cellType = CellType::normal});
    }
  } else {
    Gathering::Start(match, pieces);
  }
  // One carpet under the match is enough to lay cloth on all of its points.
  FootClothCtrl& cloth = Managers::specialCtrlManager->footClothCtrl();
  if (cloth.HasAnyCarpet(match.matchedPoints)) cloth.CreateFootCloths(match.matchedPoints);
}

}  // namespace

std::vector<MatchResult> FindMatch() {
  // Without a board the answer is simply no match.
  if (!Managers::board) {
    Log::Info("此处解决了");
    return {};
  }
  ColorMap colors(Managers::board->Rows(), Managers::board->Columns());
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    // The map starts out as `none`, so a busy grid that cannot join and a place without a grid
    // both interrupt a run.
    if (!grid->IsBusy() || Managers::fallManager->CanJoinMatch(*grid)) {
      colors.Set(grid->gridPosition, grid->GetMatchedColor());
    }
  }
  return MatchUtil::GetMatchResult(std::move(colors));
}

std::vector<MatchResult> FindMatchOnSwap(GridPosition swapto, GridPosition swapby) {
  std::vector<MatchResult> matches = FindMatch();
  for (MatchResult& match : matches) {
    if (match.matchType == MatchType::normal) continue;
    // When the match holds both grids, the second test overrides the first. ChangeCombinePoint has
    // to come after them, since it judges the final point and may move it off again.
    if (match.Contains(swapto)) match.combinePoint = swapto;
    if (match.Contains(swapby)) match.combinePoint = swapby;
    ChangeCombinePoint(match);
  }
  return matches;
}

bool FindMatchOnFallDownComplete() {
  if (EliminateManager::Instance().LockBoard()) return false;
  std::vector<MatchResult> matches = FindMatch();
  std::ranges::for_each(matches, ChangeCombinePoint);
  ApplyMatch(matches);
  // True means that matches were found, even if ApplyMatch left each of them alone because it may
  // still grow.
  return !matches.empty();
}

void ApplyMatch(const MatchResult& match) {
  // Returns before anything is locked, so the falling piece can still land and the next search
  // sees the larger match.
  if (MayYetGrow(match)) return;
  const std::vector<MatchedPiece> pieces = Lock(match);
  if (match.matchType == MatchType::normal) RecorderManager::Instance().Record(RecorderType::Match_normal, 1, false);
  // Match and pieces are copied into the callback, since the caller's list may be gone when it
  // runs.
  After(Managers::Level(), Tuning().EliminateTime, [match, pieces] { Eliminate(match, pieces); });
}

void ApplyMatch(const std::vector<MatchResult>& matches) {
  for (const MatchResult& match : matches) ApplyMatch(match);
}

void CreatePropCell(Grid& grid, CellType type, bool playGenerateAnim) {
  if (!IsTool(type)) return Log::Info("Error 参数错误！ {}", type);
  // Must come first: it clears the old cell and also ensures that the grid has a moving layer,
  // which the next line uses without a test.
  DespawnCell(grid);
  grid.moveGrid->SetMiddleCell(type, ColorType::none, 1, true);
  grid.SetGridPos(grid.gridPosition);
  if (!playGenerateAnim) return;
  // Starts from nothing and grows to full size in 0.2 seconds. A caller with a growth of its own
  // passes false.
  grid.moveGrid->transform->SetLocalScale(0);
  Tween::Scale(grid.moveGrid->transform, 1, kPropGrowTime);
}

void CreatePropCell(GridPosition pos, CellType type, bool playGenerateAnim) {
  if (const Ref<Grid> grid = Managers::board->FindGrid(pos)) CreatePropCell(*grid, type, playGenerateAnim);
}

void DespawnCell(Grid& grid) {
  // The grid lets go of the cell before the pool receives it, so the grid does not point at a cell
  // that may be handed out again.
  const Ref<MiddleCell> cell = std::exchange(grid.EnsureMoveGrid().middleCell, nullptr);
  CellObjectPool::Instance().DespawnCell(cell.Get());
}

}  // namespace Zorvik::Match3Core::MatchManager
