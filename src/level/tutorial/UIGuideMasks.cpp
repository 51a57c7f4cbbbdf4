/*
 * Turns board grids into overlay points and builds the dark pieces that leave just a step's area
 * lit. MeasureBoard derives the origin and grid size from the drawn board, and the other methods
 * place things by them, so it has to run first. CreateMask then combines one large hole in
 * maskCtrl_ with small masks cloned over single grids and covers over the booster buttons. The
 * clones of a step live in maskList_ until the next step or CloseMask; those for the booster dim
 * live in boardInnerMasks_.
 */
#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "level/tutorial/HollowOutMask.h"
#include "level/tutorial/UIGuide.h"
#include "match3/board/Board.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/props/input/CellInputManager.h"

namespace Zorvik::UI {
namespace {

using Match3Core::GuideType;
using Match3Core::LevelLoader;

void DestroyAll(std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->Destroy();
  }
  nodes.clear();
}

}  // namespace

void UIGuide::CloseMask() {
  isOpen_ = false;
  ClearCellMasks();
  DestroyAll(boardInnerMasks_);
  guideMask_->SetActive(false);
}

void UIGuide::ClearCellMasks() {
  DestroyAll(maskList_);
}

// On failure the earlier measurement is left untouched.
bool UIGuide::MeasureBoard() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !Managers::board || Managers::board->AllGrids().empty()) return false;
  const auto& grids = Managers::board->AllGrids();
  const auto pointOf = [&](const Grid& grid) {
    return Canvas::ScreenToLocal(*guideMask_, camera->WorldToScreenPoint(grid.transform->Position()));
  };
  const Grid& first = *grids.front();
  const Grid& last = *grids.back();
  // The longest handy span gives the scale: grids (0, 0) and (8, 8) lie about 11.31 grids apart,
  // so if their points are 905 units apart, a grid measures about 80.
  const float apart = first.gridPosition.GetEuclideanDistance(last.gridPosition);
  if (apart > 0) {
    gridSize_ = glm::distance(pointOf(first), pointOf(last)) / apart;
  } else {
    // With no distance between first and last, as on a board of one grid, a point one cell to the
    // right serves as the second.
    const Vec3 beside = first.transform->Position() + Vec3(Match3Core::CellSize(), 0, 0);
    gridSize_ = glm::distance(pointOf(first), Canvas::ScreenToLocal(*guideMask_, camera->WorldToScreenPoint(beside)));
  }
  const GridPosition at = first.gridPosition;
  // Steps back from the first grid, which need not be (0, 0): at row 2, column 1, with point
  // (-240, -160) and a grid of 80, the origin is (-320, -320).
  origin_ = pointOf(first) - Vec2(static_cast<float>(at.column), static_cast<float>(at.row)) * gridSize_;
  // Clones take their size from the template, so this has to precede MakeCellMask.
  templateGridMask_->Rect().SetSize(Vec2(gridSize_));
  return true;
}

Vec2 UIGuide::GridPos2AnchoredPos(GridPosition pos) const {
  return origin_ + Vec2(static_cast<float>(pos.column), static_cast<float>(pos.row)) * gridSize_;
}

void UIGuide::CreateMask() {
  // What the step before left lit may no longer be what this one is about.
  ClearCellMasks();
  switch (step_.gt) {
    case GuideType::ClickBorad:
    case GuideType::Drag:
      CreateBoardHole();
      CreateGridMask();
      return CoverIdleBoosters();
    case GuideType::ClickMagicProp: return CreatePropMask();
    default:
      // The board stays lit, but not what lies around it.
      if (holeOnBoard_) CreateHoleMasks();
      return CoverIdleBoosters();
  }
}

// A booster armed in a step that is not its own would lock every click, with no step to use it and release them.
void UIGuide::CoverIdleBoosters() {
  const Match3Core::CellInputManager* input = Managers::cellInputManager ? Managers::cellInputManager.Get() : nullptr;
  // The order has to match propAreas_. Without an input all three are false, and every button is
  // covered.
  const std::array armed = {input && input->UseMagicHammerNext(), input && input->UseMagicBombNext(),
                            input && input->UseMagicHandNext()};
  for (std::size_t slot = 0; slot < propAreas_.size(); ++slot) propAreas_[slot]->SetActive(!armed[slot]);
}

void UIGuide::CreateBoardHole() {
  const LevelLoader& level = LevelLoader::Instance();
  const Vec2 low = GridPos2AnchoredPos({0, 0});
  const Vec2 high = GridPos2AnchoredPos({level.row - 1, level.column - 1});
  // Low and high are centres of grids, so one more grid adds the missing half on each side: nine
  // grids of 80 span 640 between centres and 720 in full. The points are in guideMask_'s space,
  // which maskCtrl_ therefore has to share.
  maskCtrl_->SetArea((low + high) * 0.5f, high - low + Vec2(gridSize_));
  holeOnBoard_ = true;
}

void UIGuide::CreateHoleMasks() {
  MaskGrids([](GridPosition pos) { return !Managers::board->IsVaildPos(pos.row, pos.column); }, maskList_, true);
}

// Holes of the board are covered here too unless highlighted, so these steps don't call
// CreateHoleMasks.
void UIGuide::CreateGridMask() {
  MaskGrids([this](GridPosition pos) { return std::ranges::count(step_.hightLightPos, pos) == 0; }, maskList_, true);
}

void UIGuide::CreateBoardInnerMasks() {
  DestroyAll(boardInnerMasks_);
  // Success also proves that there is a board for the test below.
  if (!MeasureBoard()) return;
  MaskGrids([](GridPosition pos) { return !Managers::board->IsVaildPos(pos.row, pos.column); }, boardInnerMasks_,
            false);
}

Ref<Node> UIGuide::MakeCellMask(GridPosition pos) {
  const Ref<Node> mask = templateGridMask_->Clone(cellMaskRoot_);
  mask->Rect().SetAnchoredPosition(GridPos2AnchoredPos(pos));
  return mask;
}

Ref<Node> UIGuide::PropCover(int slot) const {
  return slot >= 0 && slot < static_cast<int>(propAreas_.size()) ? propAreas_[slot] : nullptr;
}

void UIGuide::CreatePropMask() {
  for (const Ref<Node>& cover : propAreas_) cover->SetActive(true);
  const Ref<Node> cover = PropCover(step_.propPos);
  if (!cover) return;
  maskCtrl_->SetArea(cover->Rect().AnchoredPosition(), cover->Rect().Size());
  // The hole now lies on a button, so a later step without its own hole must not mask the board's
  // gaps.
  holeOnBoard_ = false;
  cover->SetActive(false);
}

// Appends without clearing, so callers empty `into` first or the old masks would stay beneath the
// new ones.
void UIGuide::MaskGrids(const std::function<bool(GridPosition)>& covered, std::vector<Ref<Node>>& into, bool shown) {
  const LevelLoader& level = LevelLoader::Instance();
  for (int c = 0; c < level.column; ++c) {
    for (int r = 0; r < level.row; ++r) {
      if (!covered({r, c})) continue;
      const Ref<Node> mask = MakeCellMask({r, c});
      mask->SetActive(shown);
      into.push_back(mask);
    }
  }
}

}  // namespace Zorvik::UI
