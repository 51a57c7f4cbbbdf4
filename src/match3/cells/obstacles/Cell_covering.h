#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// One cell of a cover. The cover takes every hit on it and is opened by its controller, never by a hit.
class Cell_covering final : public TopObstacleCell {
public:
  using TopObstacleCell::TopObstacleCell;

  /// The controller draws the whole cover.
  void SetInBoard(const Ref<Node>&) override {}
  void InitSkin(CellType, ColorType, int) override {}
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override;
};

}  // namespace Zorvik::Match3Core
