#include "match3/cells/areas/OilCtrl.h"

#include "core/ConstDefine.h"
#include "match3/board/Grid.h"

namespace Zorvik::Match3Core {
namespace {

constexpr AreaLook kOilLook{.stem = "oil", .centre = "oil_center_solid"};

}  // namespace

OilCtrl::OilCtrl() : AreaCtrl(CellType::oil, kOilLook, kTileOrder) {}

void OilCtrl::InitInScreen() {
  for (const GridPosition pos : gplist) UpdateBordersAt(pos);
  // The goals count chocolate on this topic; at the start they do not listen yet.
  for (std::size_t i = 0; i < gplist.size(); ++i) Bus::Publish(ConstDefine::Event_ChocolateSpread, true);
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
