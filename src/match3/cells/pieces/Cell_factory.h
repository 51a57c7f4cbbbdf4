#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class SkeletonSkin;

/// A stall that never leaves the board. Every third hit, it turns up to four pieces into its own colour.
class Cell_factory final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void InitSkin(CellType, ColorType, int) override { UpdateStateSkin(); }
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void IdleAnim() override;
  void GenerateAnim() override { UpdateStateSkin(); }

  /// Shows its colour and its stage.
  void UpdateStateSkin();

private:
  void Die(GridPosition selfPos) override { LeaveBoard(selfPos); }

  SkeletonSkin& Skeleton() const;
  void PlayChange(std::string_view animation);
  void GenerateColorCell(GridPosition selfPos);
  void MoveTo(const Ref<Node>& creation, Grid& target);
  void CreateNormal(Grid& target, ColorType pieceColor);
};

}  // namespace Zorvik::Match3Core
