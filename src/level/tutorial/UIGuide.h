#pragma once

#include <functional>
#include <vector>

#include "economy/items/Item.h"
#include "match3/board/file/HelpStep.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class CanvasGroup;
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

class HollowOutMask;

/// The tutorial of a level: it plays the level's steps one after another, darkening all but what matters and taking
/// only the step's own action. Outside a tutorial it is the dim around the board while an in-level booster is armed.
class UIGuide final : public BaseWindow {
public:
  /// The step that waits for the player; null when none does.
  const Match3Core::HelpStep* OpenStep() const { return isOpen_ ? &step_ : nullptr; }
  /// Told by the board's input whenever a booster is armed: 0 hammer, 1 cross brush, 2 glove.
  void GuideMagicProp(int slot);

  void OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) override;

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

private:
  void Update() override;
  void LateUpdate() override;
  /// A window over the level, such as the quit question or the shop, or the HUD's settings drawer, hides the tutorial
  /// and keeps the presses meant for it until it closes.
  void FollowCover();

  void IntoGuide();
  /// Takes the next step, or ends the tutorial when none is left.
  void SetData();
  void NextStep();
  void OpenMask();
  void CloseMask();
  void ClearCellMasks();
  void CreateMask();
  void CreateBoardHole();
  void CreateGridMask();
  void CreatePropMask();
  void CoverIdleBoosters();
  /// Covers what the board hole shows beside the board: its holes and empty rows.
  void CreateHoleMasks();
  void SetContent();
  void DoGuideHandAnim(bool show);
  void SetUIPos();
  void ShowMagicMask(Item item);
  void HideMagicMask();
  void CreateBoardInnerMasks();
  void Pulse();
  void TakePress();
  void FollowDrag();

  /// Where a grid of the level's rectangle lies in the overlay, holes included.
  Vec2 GridPos2AnchoredPos(GridPosition pos) const;
  /// Measures the board as it is drawn now; false when no level is on screen.
  bool MeasureBoard();
  Ref<Node> MakeCellMask(GridPosition pos);
  /// A mask over each grid of the level's rectangle that is `covered`, added to `into`.
  void MaskGrids(const std::function<bool(GridPosition)>& covered, std::vector<Ref<Node>>& into, bool shown);
  Ref<Node> PropCover(int slot) const;
  static bool IsControl(const Match3Core::HelpStep& step, GridPosition pos);

  Ref<Node> guideMask_;
  Ref<HollowOutMask> maskCtrl_;
  Ref<Node> templateGridMask_;
  Ref<Node> cellMaskRoot_;
  std::vector<Ref<Node>> propAreas_;
  Ref<Node> panelTrans_;
  Ref<Text> content_;
  Ref<Node> guideHandNode_;
  Ref<SkeletonGraphic> hand_;
  std::vector<Ref<Node>> infoObjs_;

  std::vector<Match3Core::HelpStep> hsList_;
  Match3Core::HelpStep step_;
  std::vector<Ref<Node>> maskList_;
  std::vector<Ref<Node>> boardInnerMasks_;
  bool isOpen_ = false;
  bool isCovered_ = false;
  Ref<CanvasGroup> coverGroup_;
  bool canOpen_ = true;
  bool mouseDown_ = false;
  GridPosition startDragPos_ = GridPosition::none;
  Vec2 startDragPoint_{0};
  float time_ = 0;
  bool holeOnBoard_ = false;

  /// The overlay's point of grid (0, 0) and the side of a grid, in the overlay's units.
  Vec2 origin_{0};
  float gridSize_ = 0;
};

}  // namespace Zorvik::UI
