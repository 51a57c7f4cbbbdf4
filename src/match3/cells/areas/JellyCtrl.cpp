/*
 * Keeps the jelly area's borders in step with gplist: the start draws every listed grid, and
 * BeTrigger drops a grid, redraws around it and publishes the collect.
 */
#include "match3/cells/areas/JellyCtrl.h"

#include "core/ConstDefine.h"
#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"

namespace Zorvik::Match3Core {
namespace {

constexpr AreaLook kJellyLook{.stem = "jelly", .suffix = "1", .centre = "jelly1_1"};

}  // namespace

JellyCtrl::JellyCtrl() : AreaCtrl(CellType::jelly, kJellyLook) {}

void JellyCtrl::InitInScreen() {
  for (const GridPosition pos : gplist) AnimateCrateCarpet(CellActions::GridAt(pos));
}

void JellyCtrl::AnimateCrateCarpet(const Grid& grid, const std::function<void()>& onComplete) {
  UpdateBordersAt(grid.gridPosition);
  if (onComplete) onComplete();
  Bus::Publish(ConstDefine::Event_JellySpread, true);
}

void JellyCtrl::BeTrigger(EliminateReason /*reason*/, GridPosition selfPos) {
  std::erase(gplist, selfPos);
  // The jelly cell must still be among the grid's fixed cells at this point; without it the redraw
  // is skipped and a log line written, though the collect is still published.
  AnimateDestoryCarpet(CellActions::GridAt(selfPos));
  CellActions::PublishCollect(selfPos, CellType::jelly);
}

void JellyCtrl::AnimateDestoryCarpet(const Grid& grid) {
  if (!grid.fixedGrid.GetCell(CellType::jelly)) {
    Log::Info("Error 错误！");
    return;
  }
  UpdateBordersAt(grid.gridPosition);
}

}  // namespace Zorvik::Match3Core
