/*
 * Lays cloth on grids and keeps their positions in gplist. A new cloth takes three steps: its cell
 * joins the grid's fixed bottom cells, its position joins gplist, and AnimateCrateCarpet redraws
 * the borders and publishes the collect. The starting cloth passes only through the drawing step,
 * and nothing here takes a grid out again.
 */
#include "match3/cells/areas/FootClothCtrl.h"

#include <algorithm>

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"

namespace Zorvik::Match3Core {
namespace {

constexpr AreaLook kFootClothLook{.stem = "footcloth", .centre = "footcloth_center_solid"};

/// Cloth is drawn by its area alone, and no hit moves it.
class Cell_footcloth final : public BottomObstacleCell {
public:
  using BottomObstacleCell::BottomObstacleCell;
  void SetInBoard(const Ref<Node>& /*parent*/) override {}
};

const RegisterCell<Cell_footcloth> kRegistration(CellType::footcloth);

}  // namespace

using namespace CellActions;

FootClothCtrl::FootClothCtrl() : AreaCtrl(CellType::footcloth, kFootClothLook) {}

void FootClothCtrl::InitInScreen() {
  for (const GridPosition pos : gplist) AnimateCrateCarpet(GridAt(pos), true);
}

bool FootClothCtrl::HasAnyCarpet(const std::vector<GridPosition>& positions) const {
  return std::ranges::any_of(positions, [this](GridPosition pos) { return HasCarpet(pos); });
}

void FootClothCtrl::TryCreateFootClothAt(GridPosition pos) {
  if (HasCarpet(pos) || !Managers::board->IsVaildPos(pos)) return;
  Grid& grid = GridAt(pos);
  if (!grid.CanSpreadFootCloth()) return;
  BottomObstacleCell* cloth = CellObjectPool::Instance().Spawn<BottomObstacleCell>(CellType::footcloth, false);
  if (!cloth) return;
  // The cell must be in the grid before AnimateCrateCarpet runs, which looks for it there and
  // would otherwise write a log line and neither draw nor count.
  grid.fixedGrid.bottomCells.emplace_back(cloth);
  gplist.push_back(pos);
  PlayAudio(AudioType::sound_create_footcloth);
  AnimateCrateCarpet(grid, false);
}

// A position listed twice gets one cloth, as the second attempt finds it covered.
void FootClothCtrl::CreateFootCloths(const std::vector<GridPosition>& positions) {
  for (const GridPosition pos : positions) TryCreateFootClothAt(pos);
}

void FootClothCtrl::AnimateCrateCarpet(const Grid& grid, bool isInit) {
  if (!grid.fixedGrid.GetCell(CellType::footcloth)) {
    Log::Info("Error  错误！");
    return;
  }
  UpdateBordersAt(grid.gridPosition);
  if (!isInit) PublishCollect(grid.gridPosition, GoalType::footcloth_auto);
}

}  // namespace Zorvik::Match3Core
