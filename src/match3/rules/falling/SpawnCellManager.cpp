/*
 * Keeps the list of points where pieces enter the board and builds the piece for each entry. A
 * spawn reads the moves left, takes the point's scripted piece if there is one and a random draw
 * otherwise, and turns a kind that a refill cannot make into a normal one. Only then is a pooled
 * cell fetched and given its colour, hit points and skin.
 */
#include "match3/rules/falling/SpawnCellManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

bool HasHitPoints(CellType type) {
  return type == CellType::move_stone || type == CellType::hard_move_stone || type == CellType::bottle;
}

bool CanRefillMake(CellType type) {
  return type == CellType::normal || IsTool(type) || IsCollection(type) || HasHitPoints(type);
}

RandomCell NextCell(GridPosition pos, int step) {
  NewCellDataController& script = LevelLoader::Instance().newCellDataController;
  if (!script.HasNextNew(step, pos.row, pos.column)) return Managers::randomCellManager->GetSpawnRandomCellType(step);
  const auto randomColor = [](int move) { return Managers::randomCellManager->GetRandomColorType(move); };
  const auto [type, color, health] = script.PopNextNewCell(step, pos.row, pos.column, randomColor);
  return {type, color, health};
}

}  // namespace

void SpawnCellManager::AddPoint(GridPosition pos) {
  // Points stay unique and in the order added, so ColumnHaveSpawnPoint answers with the earliest
  // one added in that column.
  if (!IsSpawnPoint(pos)) spawnPoints_.push_back(pos);
}

bool SpawnCellManager::IsSpawnPoint(GridPosition pos) const {
  return std::ranges::find(spawnPoints_, pos) != spawnPoints_.end();
}

GridPosition SpawnCellManager::ColumnHaveSpawnPoint(GridPosition pos) const {
  const auto found = std::ranges::find(spawnPoints_, pos.column, &GridPosition::column);
  return found == spawnPoints_.end() ? GridPosition::none : *found;
}

MiddleCell& SpawnCellManager::Spawn(GridPosition pos) {
  const int step = Managers::stepManager->LeftSteps();
  auto [type, color, health] = NextCell(pos, step);
  // Checked before the pool is asked, so that the cell is fetched, coloured and skinned as the
  // same kind.
  if (!CanRefillMake(type)) {
    Log::Info("Error  待处理{}", type);
    type = CellType::normal;
  }

  MiddleCell& cell = *CellObjectPool::Instance().Spawn<MiddleCell>(type, true);
  // A kind replaced above may bring no valid colour, and a script may leave it out too, so a
  // normal piece then draws one by the weights for this step.
  if (type == CellType::normal)
    cell.color = IsColor(color) ? color : Managers::randomCellManager->GetRandomColorType(step);
  if (HasHitPoints(type)) cell.info.HP = health;
  cell.InitSkin(type, cell.color, HasHitPoints(type) ? health : 1);
  if (IsTool(type) || IsCollection(type)) cell.IdleAnim();
  return cell;
}

}  // namespace Zorvik::Match3Core
