/*
 * Fills the board in two steps: `CreateAllCell` has the placer make the cells off screen, and
 * `CreateCellsInScreen` then attaches them to their grids' nodes and gives them pictures. The
 * second step shows only what the first one left in the grids, so it has to come later.
 */
#include "match3/board/Board.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/board/placement/CellPlacer.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/skins/SpriteSkin.h"

namespace Zorvik::Match3Core {
namespace {

/// False when its skin is no sprite.
bool ShowSprite(BaseCell& cell, ColorType color, int hp) {
  auto* skin = dynamic_cast<SpriteSkin*>(cell.skin.get());
  if (skin) skin->SetSkin(cell.Type(), color, hp);
  return skin != nullptr;
}

void ShowObstacle(BaseCell& cell, const Ref<Node>& parent) {
  cell.SetInBoard(parent);
  ShowSprite(cell, ColorType::none, cell.info.HP);
}

void ShowMiddleCell(MiddleCell& cell, const Ref<Node>& parent) {
  cell.SetInBoard(parent);
  // Stones choose their own picture, which depends on the level's goals.
  const bool drawsItself = cell.Type() == CellType::stone || cell.Type() == CellType::move_static_stone;
  // A cell whose skin is missing or is no sprite plays its idle animation instead.
  if (!drawsItself && !ShowSprite(cell, cell.color, cell.info.HP)) cell.IdleAnim();

  if (cell.collectCell) {
    cell.collectCell->SetInBoard(parent);
    ShowSprite(*cell.collectCell, ColorType::none, 1);
  }
}

}  // namespace

void Board::CreateAllCell(int /*row*/, int /*col*/) {
  CellPlacer(*this, LevelLoader::Instance()).PlaceAll();
}

void Board::CreateCellsInScreen() {
  for (const Ref<Grid>& grid : allGrids_) {
    if (const Ref<MoveGridData>& layer = grid->moveGrid) {
      // A grid may have no move layer, or have one without a middle cell, and its bottom cells are
      // still shown.
      if (layer->middleCell) ShowMiddleCell(*layer->middleCell, layer->transform);
      for (const auto& top : layer->topObstacles) ShowObstacle(*top, layer->transform);
    }
    for (const auto& bottom : grid->fixedGrid.bottomCells) {
      // A `jelly_bear` in the bottom layer is passed over here.
      if (bottom->Type() != CellType::jelly_bear) ShowObstacle(*bottom, grid->fixedGrid.transform);
    }
  }
}

void Board::RemoveBaseCell(BaseCell* bc) {
  CellObjectPool::Instance().DespawnCell(bc);
}

}  // namespace Zorvik::Match3Core
