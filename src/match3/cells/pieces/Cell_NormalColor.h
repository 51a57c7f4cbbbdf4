#pragma once

#include "match3/cells/pieces/ColorPiece.h"

namespace Zorvik::Match3Core {

class CellOutLine;

/// The plain piece that the player swaps and matches.
class Cell_NormalColor final : public ColorPiece {
public:
  using ColorPiece::ColorPiece;

  void ClickAnim() override;
  void GenerateAnim() override;
  void HintAnim(bool play, int dirId) override;
  void IncorrectSwapAnim(int dirId) override;

private:
  bool Ignores(const EliminateReason& reason) const override;
  void Remove(EliminateReasonType type, GridPosition selfPos) override;
  void OnDespawn() override;

  void Nudge(int dirId);
  void HideOutLine();

  Ref<CellOutLine> outLine_;
  /// Owns the steps of the hint that is showing.
  Scope hint_;
};

}  // namespace Zorvik::Match3Core
