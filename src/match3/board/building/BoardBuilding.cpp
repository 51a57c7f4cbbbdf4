#include <algorithm>
#include <ranges>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/board/building/BoardFit.h"
#include "match3/board/building/BoardGoals.h"
#include "match3/board/building/BoardTiles.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/areas/OilCtrl.h"
#include "match3/cells/large/ConveyorCtrl.h"
#include "match3/cells/large/PortalCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/SpawnCellManager.h"
#include "match3/rules/goals/GoalManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr Vec3 kExitMarkerOffset{0, -1, 0};

void CreateBar(const Board& board, const std::vector<TwoPosGroup>& walls) {
  for (const auto& [first, second] : walls) {
    Managers::wallManager->AddWall(first, second);
    if (board.IsVaildPos(first) && board.IsVaildPos(second)) BoardTiles::LayWallBar(first, second, board.bordersTrans);
  }
}

void CreateFootcloth(const Board& board, LevelData& level) {
  int covered = 0;
  for (const auto& grid : board.AllGrids()) {
    if (!level.NormalMapData.footcloth.IsSet(grid->gridPosition)) continue;
    Managers::specialCtrlManager->footClothCtrl().AddPos(grid->gridPosition);
    grid->fixedGrid.bottomCells.emplace_back(
        CellObjectPool::Instance().Spawn<BottomObstacleCell>(CellType::footcloth, false));
    ++covered;
  }
  if (covered == 0) return;
  level.goalCounts[GoalType::footcloth_auto] = static_cast<int>(board.AllGrids().size()) - covered;
  Managers::specialCtrlManager->footClothCtrl().InitInScreen();
}

void CreateRoad(const Board& board, std::vector<GridPosition> road) {
  std::erase_if(road, [&](GridPosition pos) { return !board.IsVaildPos(pos); });
  BoardTiles::LayRoad(road, board.bordersTrans);
  Managers::specialCtrlManager->Create<ConveyorCtrl>().Init(std::move(road));
}

void CreatePortal(const Board& board, std::vector<PortalEntry>& portals) {
  if (portals.empty()) return;
  std::erase_if(portals, [&](const PortalEntry& portal) {
    return !board.IsVaildPos(portal.exit) || !board.IsVaildPos(portal.entrance);
  });
  PortalTable exitsByEntrance;
  for (const PortalEntry& portal : portals | std::views::reverse) {
    exitsByEntrance[portal.entrance].push_back(portal.exit);
  }
  Managers::specialCtrlManager->portalCtrl().InitPortals(std::move(exitsByEntrance));
}

/// Gives an area the grids that hold its kind, draws it, and makes their number the count of those of `goals` that
/// the level has.
template <class AreaCtrl>
void CreateArea(const Board& board, AreaCtrl& area, CellType type, std::initializer_list<GoalType> goals) {
  for (const auto& grid : board.AllGrids()) {
    if (grid->GetCell(type)) area.AddPos(grid->gridPosition);
  }
  for (const GoalType goal : goals) {
    if (int* count = LevelLoader::Instance().goalCounts.Find(goal)) *count = board.GetCollectCountByCellType(type);
  }
  area.InitInScreen();
}

void CreateAreas(const Board& board) {
  SpecialCtrlManager& ctrls = *Managers::specialCtrlManager;
  CreateArea(board, ctrls.chocolateCtrl(), CellType::chocolate, {GoalType::chocolate_auto, GoalType::chocolate});
  CreateArea(board, ctrls.jellyCtrl(), CellType::jelly, {});
  CreateArea(board, ctrls.oilCtrl(), CellType::oil, {GoalType::oil_auto, GoalType::oil});
}

/// The listed exits that are on the board; without any, the lowest grid of each column, from the right.
std::vector<GridPosition> ExitsOf(const Board& board, const std::vector<GridPosition>& listed) {
  std::vector<GridPosition> exits;
  for (const GridPosition pos : listed) {
    if (board.IsVaildPos(pos) && std::ranges::count(exits, pos) == 0) exits.push_back(pos);
  }
  if (!exits.empty()) return exits;
  for (int column = board.Columns() - 1; column >= 0; --column) {
    const auto columnOf = [](const Ref<Grid>& grid) { return grid->gridPosition.column; };
    const auto lowest = std::ranges::find(board.AllGrids(), column, columnOf);
    if (lowest != board.AllGrids().end()) exits.push_back((*lowest)->gridPosition);
  }
  return exits;
}

/// The grids under a spawn point that pieces which stay put, such as stones, hold at the start, one after another, and
/// the grid under the last of them.
std::vector<GridPosition> RunUnder(const Board& board, GridPosition point) {
  const auto staysPut = [](const Grid& grid) { return grid.moveGrid && !grid.IsMoveable(); };
  std::vector<GridPosition> run;
  for (Ref<Grid> grid = board.FindGrid(point); grid && staysPut(*grid);) {
    const GridPosition below = grid->gridPosition + GridPosition::down;
    if (!Managers::wallManager->CanMove(grid->gridPosition, below)) break;
    grid = board.FindGrid(below);
    if (grid) run.push_back(below);
  }
  return run;
}

/// The spawn points that the map gives lie on its highest row, whatever stands there. Under one held by a stone, the
/// column would get no piece until the stone broke, and the board would keep its holes or fill by slides from the few
/// columns open. So each grid of what stands there is a spawn point too, which fills once it is broken, and so is the
/// grid under them. Listed spawn points stay as listed.
void AddSpawnPointsUnderStandingPieces(const Board& board, const LevelLayout& layout) {
  if (!layout.spawnPoints.empty()) return;
  for (const GridPosition point : layout.SpawnPointsInUse()) {
    for (const GridPosition pos : RunUnder(board, point)) Managers::spawnCellManager->AddPoint(pos);
  }
}

}  // namespace

void Board::GenerateGrids() {
  LevelData& level = LevelLoader::Instance();
  LevelLayout& layout = level.SpecialMapData;
  rows_ = level.row;
  columns_ = level.column;
  AllBoardObj = Node::Create("AllBoard");
  boardTrans = Node::Create("Board", AllBoardObj);
  bordersTrans = Node::Create("Borders", AllBoardObj);

  BoardFit::ChangeBGScale();
  for (const GridPosition pos : layout.SpawnPointsInUse()) Managers::spawnCellManager->AddPoint(pos);
  CreateBoarders();
  CreateBar(*this, layout.walls);
  CreateFootcloth(*this, level);
  for (const auto& road : layout.roads) CreateRoad(*this, road);
  CreatePortal(*this, layout.portals);
  CreateAllCell(rows_, columns_);
  AddSpawnPointsUnderStandingPieces(*this, layout);
  CreateAreas(*this);
  CreateTarget(*this, level.goalCounts);
  AllBoardObj->SetPosition(BoardFit::Origin(level));
}

void Board::CreateBoarders() {
  const LevelLayout& layout = LevelLoader::Instance().SpecialMapData;
  BoardTiles::LayFloorAndFrame(layout, bordersTrans);
  grids_.resize(rows_ * columns_);
  for (const GridPosition pos : layout.map.Positions()) {
    if (!layout.HasCell(pos)) continue;
    const Ref<Node> node = Node::Create(fmt::format("Grid{}_{}", pos.row, pos.column), boardTrans);
    node->SetLocalPosition(BoardTiles::PlaceOf(pos));
    grids_[IndexOf(pos)] = std::make_unique<Grid>(pos, node);
    allGrids_.push_back(GetGrid(pos));
  }
}

float Board::AdjustBoardRatio() {
  // The effect pools ask before the grids are made: the level file has the size already.
  const LevelData& level = LevelLoader::Instance();
  if (!adjustBoardRatio_) adjustBoardRatio_ = BoardFit::DrawScale(level.row, level.column);
  return *adjustBoardRatio_;
}

void Board::AdjustBoard() {
  const float ratio = AdjustBoardRatio();
  AllBoardObj->SetLocalScale(ratio);
  AllBoardObj->SetPosition(AllBoardObj->Position() * Vec3(ratio, ratio, 1));
}

void Board::CreateCollectionExitPositions() {
  const GoalManager& goals = *Managers::goalManager;
  if (!goals.IsTarget(GoalType::collection1) && !goals.IsTarget(GoalType::collection2)) return;

  const std::vector<GridPosition> exits = ExitsOf(*this, LevelLoader::Instance().SpecialMapData.exits);
  Managers::fallManager->InitCollectionExitPositions(exits);
  for (const GridPosition exit : exits) {
    const Vec3 place = GetGrid(exit)->transform->Position() + kExitMarkerOffset * AdjustBoardRatio();
    Managers::specialCtrlManager->specialEffectObjects.push_back(
        EffectManager::Instance().PlayEffect("effect_exit1", place, false, Layer::Default));
  }
}

}  // namespace Zorvik::Match3Core
