/*
 * Puts the props that a player starts with onto the board by turning plain pieces into special
 * ones. Props travel as a queue of integer keys, and `CreateProp` pairs each key with a free cell
 * until either runs out. Cells that the tutorial points at are kept out of the draw.
 */
#include <algorithm>

#include "core/audio/AudioType.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/matching/MatchManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kLineKey = 0;
constexpr int kBombKey = 1;
constexpr int kLowerHalfInTen = 4;
constexpr int kRowPieceInTen = 6;

bool ChanceInTen(int chances) {
  return Random::Range(0, 10) < chances;
}

/// The candidates run from the bottom row upward, and the upper half is favoured.
int DrawIndex(int count, bool isEven) {
  // An even draw gives each candidate the same chance. Otherwise, with five candidates, indices 0
  // and 1 share 4 chances in 10, and indices 2 to 4 share the other 6.
  if (isEven) return Random::Range(0, count);
  return ChanceInTen(kLowerHalfInTen) ? Random::Range(0, count / 2) : Random::Range(count / 2, count);
}

CellType DrawType(int key, bool isEven) {
  // Any key other than the line and bomb keys gives `tool_same`.
  if (key != kLineKey) return key == kBombKey ? CellType::tool_bomb : CellType::tool_same;
  const bool isRow = isEven ? Random::Range(0, 2) == 0 : ChanceInTen(kRowPieceInTen);
  return isRow ? CellType::tool_row : CellType::tool_col;
}

void Enqueue(std::queue<int>& keys, const auto& counts) {
  for (const auto& [key, count] : counts) {
    for (int i = 0; i < count; ++i) keys.push(key);
  }
}

}  // namespace

void Board::CreateStartProp() {
  LevelLoader& loader = LevelLoader::Instance();
  EliminateManager& eliminate = EliminateManager::Instance();
  std::queue<int> keys;
  // Both sets of counts are copied into the local queue before the calls below reset them.
  Enqueue(keys, loader.usePropDic);
  Enqueue(keys, eliminate.BoosterAdRewardPropDict);
  if (!keys.empty()) eliminate.PlayAudio(AudioType::sound_match_create);
  loader.InitUseProp();
  eliminate.ResetBoosterAdRewardProp();
  CreateProp(keys, false);
}

void Board::CreateProp(std::queue<int>& propQue, bool isBoosterProp) {
  std::vector<GridPosition> candidates = GetVaildCreatePropPos();
  FliterCreatePropPos(candidates);
  // Decided once, before the loop. Both sides lose one entry per round, so while a choice exists
  // at least two candidates are left and neither half in `DrawIndex` is empty. Without a choice,
  // cells are used in order, and keys that find no cell stay in the queue.
  const bool hasChoice = propQue.size() < candidates.size();
  for (; !propQue.empty() && !candidates.empty(); propQue.pop()) {
    const int index = hasChoice ? DrawIndex(static_cast<int>(candidates.size()), isBoosterProp) : 0;
    const GridPosition pos = candidates[index];
    // Removing the cell keeps two props from landing on it, and the others keep the order that
    // `DrawIndex` relies on.
    candidates.erase(candidates.begin() + index);
    MatchManager::CreatePropCell(pos, DrawType(propQue.front(), isBoosterProp), false);
    EffectManager::Instance().PlayEffect("effect_same_bomb_glow", GetGrid(pos)->transform, Layer::Effect);
  }
}

std::vector<GridPosition> Board::GetVaildCreatePropPos() const {
  std::vector<GridPosition> positions;
  for (const Ref<Grid>& grid : allGrids_) {
    // The type is tested before `moveGrid` is read, because a normal middle cell lives in that
    // layer.
    if (!grid->IsBusy() && grid->GetMiddleCellType() == CellType::normal && grid->moveGrid->topObstacles.empty()) {
      positions.push_back(grid->gridPosition);
    }
  }
  return positions;
}

void Board::FliterCreatePropPos(std::vector<GridPosition>& originLst) const {
  const std::vector<GridPosition> taught = GetGuideUsePos();
  std::erase_if(originLst, [&](GridPosition pos) { return std::ranges::count(taught, pos) > 0; });
}

// Positions may repeat, which does no harm, as the filter only asks whether a cell is among them.
std::vector<GridPosition> Board::GetGuideUsePos() const {
  std::vector<GridPosition> positions;
  for (const HelpStep& step : LevelLoader::Instance().HelpData) {
    positions.insert(positions.end(), step.hightLightPos.begin(), step.hightLightPos.end());
    positions.insert(positions.end(), step.ctrlPos.begin(), step.ctrlPos.end());
  }
  return positions;
}

}  // namespace Zorvik::Match3Core
