#include "match3/cells/areas/OilCtrl.h"

#include "core/ConstDefine.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"

namespace Zorvik::Match3Core {
namespace {

constexpr AreaLook kOilLook{.stem = "oil", .centre = "oil_center_solid"};

}  // namespace

OilCtrl::OilCtrl() : AreaCtrl(CellType::oil, kOilLook, kTileOrder) {}

// Each publishes what the goals count chocolate by; at the start they are not listening yet.
void OilCtrl::InitInScreen() {
  for (const GridPosition pos : gplist) AnimateCrateCarpet(CellActions::GridAt(pos));
}

void OilCtrl::AnimateCrateCarpet(const Grid& grid, const std::function<void()>& onComplete) {
  UpdateBordersAt(grid.gridPosition);
  if (onComplete) onComplete();
  Bus::Publish(ConstDefine::Event_ChocolateSpread, true);
}

void OilCtrl::BeTrigger(EliminateReason /*reason*/, GridPosition selfPos) {
  std::erase(gplist, selfPos);
  UpdateBordersAt(selfPos);
}

void OilCtrl::Dispose() {
  DisposeBorders();
}

}  // namespace Zorvik::Match3Core
