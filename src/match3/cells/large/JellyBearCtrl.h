#pragma once

#include "engine/scene/Node.h"
#include "match3/cells/Cell.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/skins/SkeletonSkin.h"

namespace Zorvik::Match3Core {

/// A bear asleep under jelly. Once no jelly lies over any of its cells it wakes and runs to the goal.
class JellyBearCtrl final : public BaseLargeCellCtrl {
public:
  JellyBearCtrl() : BaseLargeCellCtrl(CellType::jelly_bear) {}

  void SetOriginScale(Vec3 scale) { originScale_ = scale; }
  /// Frees the bear when jelly is gone from all its cells; nothing once it is free.
  void Check() override;

  Ref<Node> JellyBearObj;
  std::unique_ptr<SkeletonSkin> skin;
  bool IsHorizontal = true;

private:
  void WakeUp();
  void Raise();
  void Fly();
  std::optional<GoalMessage> DepartureGoal() const override;

  Vec3 originScale_{1};
};

/// What a bear leaves in each of its cells. Hits go to the jelly and the pieces above it.
class Cell_jellybear final : public BottomObstacleCell {
public:
  using BottomObstacleCell::BottomObstacleCell;
  void SetInBoard(const Ref<Node>&) override {}
  void InitSkin(CellType, ColorType, int) override {}
};

}  // namespace Zorvik::Match3Core
