/*
 * Keeps the selected grid and the marker, which can stand on different grids. Requests for the
 * marker are only noted down; LateUpdate plays the last one of the frame, so a Clear followed by a
 * new request shows the new grid.
 */
#include "match3/props/input/CellSelection.h"

#include <utility>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kMarkerEffect = "effect_choose";
constexpr int kNoDirection = -1;

bool CheckCanClick(const Ref<Grid>& grid) {
  return grid && grid->GetMiddleCell() && !grid->IsBusy() && !grid->HasSelectedByButterfly();
}

}  // namespace

void CellSelection::Select(GridPosition pos) {
  if (pos != selected_) ResetClickEffect();
  selected_ = pos;
}

void CellSelection::Clear() {
  RequestMarker(GridPosition::none);
  ResetLastClick();
}

void CellSelection::RequestMarker(GridPosition pos) {
  requested_ = pos;
  isRequestNew_ = true;
}

void CellSelection::LateUpdate() {
  if (std::exchange(isRequestNew_, false)) PlayClickEffect(requested_);
}

void CellSelection::PlayClickEffect(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  // A busy or empty grid takes the marker away, but one that can be clicked and not swapped leaves
  // it where it stands.
  if (!CheckCanClick(grid)) return ResetClickEffect();
  if (!grid->IsSwapable()) return;

  if (pos != marked_) ResetClickEffect();
  marked_ = pos;
  ShowMarkerAt(grid->transform->Position());
  grid->HintAnim(true, kNoDirection, false);
  // A repeated request for the marked grid skips the reset above, so the old timer is removed here
  // and the time starts over.
  expiry_.Remove();
  expiry_ = After(*this, SelectEffectDuration, [this] {
    ResetClickEffect();
    ResetLastClick();
  });
}

void CellSelection::ShowMarkerAt(Vec3 position) {
  if (!marker_) marker_ = EffectManager::Instance().PlayEffect(kMarkerEffect, position, false, Layer::Default);
  if (!marker_) return;
  Node& node = marker_->GetNode();
  node.SetLocalScale(Managers::board->AdjustBoardRatio());
  node.SetPosition(position);
  node.SetActive(true);
}

void CellSelection::ResetClickEffect() {
  if (marker_) marker_->SetActive(false);
  // Empties marked_ in the same step, so the hint is ended once for each marking.
  if (const Ref<Grid> grid = Managers::board->FindGrid(std::exchange(marked_, GridPosition::none))) {
    grid->HintAnim(false, kNoDirection, false);
  }
  expiry_.Remove();
}

void CellSelection::ReleaseClickEffect() {
  expiry_.Remove();
  if (marker_) EffectManager::Instance().DespawnEffect(kMarkerEffect, std::exchange(marker_, nullptr));
}

}  // namespace Zorvik::Match3Core
