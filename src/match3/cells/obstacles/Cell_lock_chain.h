#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class SkeletonSkin;

/// A chain over a piece. Matches and blasts break a link each and shake the cells beside it.
class Cell_lock_chain final : public TopObstacleCell {
public:
  using TopObstacleCell::TopObstacleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void InitSkin(CellType, ColorType, int) override { UpdateStateSkin(); }
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override;

  /// Shows the links left.
  void UpdateStateSkin();

private:
  void Die(GridPosition selfPos) override;

  SkeletonSkin& Skeleton() const;
  void PlayThenShowStage(std::string_view animation);
};

}  // namespace Zorvik::Match3Core
