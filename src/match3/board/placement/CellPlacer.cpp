#include "match3/board/placement/CellPlacer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/placement/LargeObstacles.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/matching/MatchManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kMaxRecolorings = 1000;
constexpr int kMaxJellyHp = 2;

struct TopLayer {
  LevelMatrix LevelLayers::*matrix;
  CellType type;
  int maxHp;
};

/// A grid keeps only the first of these that it is given.
constexpr TopLayer kTopLayers[] = {{&LevelLayers::lock, CellType::lock_chain, 2},
                                   {&LevelLayers::oil, CellType::oil, 5},
                                   {&LevelLayers::moveoil, CellType::moveoil, 5}};

ColorType RandomColor() {
  return Managers::randomCellManager->GetRandomColorType(RandomCellManager::Max_step);
}

MiddleCell* MakeCell(const CellCode& code) {
  auto* cell = CellObjectPool::Instance().Spawn<MiddleCell>(code.type, false);
  if (!cell) return nullptr;
  if (code.hp) cell->info.HP = *code.hp;
  cell->color = code.hasRandomColor ? RandomColor() : code.color;
  if (auto* timer = dynamic_cast<Cell_timer_bomb*>(cell)) timer->SetCountDown(code.number);
  return cell;
}

/// Null unless the entry is one digit from 1 to `maxHp`.
template <class T>
T* MakeLayerCell(CellType type, std::string_view entry, int maxHp) {
  const int hp = entry.size() == 1 ? entry[0] - '0' : 0;
  T* cell = hp >= 1 && hp <= maxHp ? CellObjectPool::Instance().Spawn<T>(type, false) : nullptr;
  if (cell) cell->info.HP = hp;
  return cell;
}

/// A tray gives way to a pie or a charge bomb in its area, whether written or placed.
bool StandsInTheWay(std::string_view entry) {
  return Contains(entry, "piebomb") || Contains(entry, "chargebomb");
}

}  // namespace

CellPlacer::CellPlacer(Board& board, LevelData& level)
    : board_(board), map_(level.SpecialMapData.map), layers_(level.NormalMapData) {}

void CellPlacer::PlaceAll() {
  for (const Ref<Grid>& grid : board_.AllGrids()) {
    if (IsPlayable(*grid)) PlaceMiddleCell(*grid);
  }
  for (const Ref<Grid>& grid : board_.AllGrids()) PlaceObstacleLayers(*grid);
  for (const CoveringEntry& entry : layers_.covering) LargeObstacles::PlaceCovering(board_, entry);

  RandomCells randomCells;
  for (const Ref<Grid>& grid : board_.AllGrids()) {
    if (!IsPlayable(*grid)) continue;
    LargeObstacles::PlaceJellyBear(board_, layers_.jellyBear, grid);
    const std::string& entry = layers_.middle[grid->gridPosition];
    if (const Ref<MiddleCell> cell = grid->GetMiddleCell()) {
      if (Contains(entry, "_*")) randomCells.emplace_back(grid->gridPosition, cell);
      StackChildren(*grid);
    } else if (entry == LabelString::kMiddleNull && grid->moveGrid && grid->moveGrid->topObstacles.empty()) {
      grid->DespawnMoveGrid();
    }
  }
  AvoidMatches(randomCells);
  board_.InjectCellPosInfo();
}

bool CellPlacer::IsPlayable(const Grid& grid) const {
  return map_[grid.gridPosition] == LabelString::kCell;
}

void CellPlacer::PlaceMiddleCell(Grid& grid) {
  const std::optional<CellCode> code = ParseMiddleCode(layers_.middle[grid.gridPosition]);
  if (!code) return;
  if (code->Side() > 1) return PlaceLargeObstacle(grid, *code);

  grid.EnsureMoveGrid().middleCell = MakeCell(*code);
  if (code->type == CellType::mushroom) LargeObstacles::JoinMushrooms(grid.gridPosition);
}

void CellPlacer::PlaceLargeObstacle(Grid& grid, const CellCode& code) {
  const GridPosition anchor = grid.gridPosition;
  const LevelMatrix::Area area{anchor, code.Side(), code.Side()};
  // One that does not fit on the board is left out: its own cell starts empty for pieces to fall into.
  if (!map_.Contains(area)) {
    layers_.middle[anchor] = LabelString::kMiddleNull;
    return;
  }
  std::vector<GridPosition> others = area.Positions();
  std::erase(others, anchor);
  // A cell that an obstacle cannot take stays dead, as an entry that is no code leaves it.
  const auto leaveDead = [&](GridPosition pos) { layers_.middle[pos] = LabelString::kNothing; };
  if (code.type == CellType::bigstone &&
      std::ranges::any_of(others, [&](GridPosition pos) { return StandsInTheWay(layers_.middle[pos]); })) {
    return leaveDead(anchor);
  }

  // The area is taken before it is filled. Cells that already belong to another obstacle stay with it.
  std::vector<GridPosition> taken;
  for (const GridPosition pos : others) {
    if (layers_.middle[pos] == LabelString::kLargeFill) continue;
    layers_.middle[pos] = LabelString::kLargeFill;
    taken.push_back(pos);
  }
  const bool isShared = taken.size() < others.size();
  if (code.type == CellType::bigstone) {
    board_.CreateBigStone(grid, code.number);
  } else if (!isShared) {
    LargeObstacles::PlacePieBomb(board_, grid);
  }
  if (grid.GetMiddleCellType() == code.type) {
    layers_.middle[anchor] = LabelString::kLargeFill;
    return;
  }
  // A square that cannot be filled, for a hole or another obstacle in it, is dead all over.
  leaveDead(anchor);
  std::ranges::for_each(taken, leaveDead);
}

void CellPlacer::PlaceObstacleLayers(Grid& grid) const {
  const GridPosition pos = grid.gridPosition;
  if (!Managers::specialCtrlManager->CheckPosHaveCellType(pos, CellType::road)) {
    if (auto* jelly = MakeLayerCell<BottomObstacleCell>(CellType::jelly, layers_.jelly[pos], kMaxJellyHp)) {
      grid.fixedGrid.bottomCells.emplace_back(jelly);
    }
  }
  if (grid.GetMiddleCellType() == CellType::chocolate) return;
  for (const auto& [matrix, type, maxHp] : kTopLayers) {
    if (auto* top = MakeLayerCell<TopObstacleCell>(type, (layers_.*matrix)[pos], maxHp)) {
      return grid.EnsureMoveGrid().AddTopObstacle(top);
    }
  }
}

void CellPlacer::StackChildren(const Grid& grid) const {
  for (const LevelMatrix& have : layers_.have) {
    const std::optional<CellCode> code = ParseChildCode(have[grid.gridPosition]);
    if (MiddleCell* child = code ? MakeCell(*code) : nullptr)
      grid.GetMiddleCell()->childrenMiddleCells.push_back(child);
  }
}

void CellPlacer::AvoidMatches(const RandomCells& randomCells) const {
  // Beyond a full board of nine by nine, almost every recolouring of all the pieces holds a match somewhere.
  constexpr std::size_t kMostRecoloredWhole = 81;
  for (int pass = 0; pass < kMaxRecolorings && randomCells.size() <= kMostRecoloredWhole; ++pass) {
    if (MatchManager::FindMatch().empty()) return;
    for (const auto& [pos, cell] : randomCells) cell->color = RandomColor();
  }
  // Recolouring only the pieces that stand in a match leaves fewer matches each time.
  for (int pass = 0; pass < kMaxRecolorings; ++pass) {
    const std::vector<MatchResult> matches = MatchManager::FindMatch();
    if (matches.empty()) return;
    for (const auto& [pos, cell] : randomCells) {
      if (std::ranges::any_of(matches, [pos](const MatchResult& match) { return match.Contains(pos); })) {
        cell->color = RandomColor();
      }
    }
  }
  Log::Warning("Error 无法找出无消除棋盘！");
}

}  // namespace Zorvik::Match3Core
