#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/routine/Routine.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class Grid;

ENGINE_ENUM(ShakeSource, Bomb_Single, Bomb_Double, Same_Double, Pie_Bomb);

/// The knock of one grid's pieces: out along a direction to the farthest point, then back along the tuning's curve.
struct ShakeInfo {
  float time = 0;
  float Magnitude = 0;
  Vec3 StartPos{0};
  Vec3 NorDir{0};
  Vec3 MaxPos{0};
  bool IsArriveMax = false;
};

/// Knocks the pieces around a blast outward and lets them spring back, at most one shake to a grid. A ring wave also
/// tells its subscribers of every settled grid that it shakes, once a frame for as long as the shake lasts.
class GridShakeManager final : public LevelObject {
public:
  /// The four side neighbours.
  void StartNormalShake(GridPosition centerPos);
  /// All eight neighbours, the sides more gently where they hold a special piece.
  void StartButterflyShake(GridPosition centerPos);
  void StartDoubleButterflyShake(GridPosition centerPos, const std::vector<GridPosition>& propTriggerRange);
  /// A wave that spreads ring by ring over the range.
  void StartRoundShake(GridPosition centerPos, const std::vector<GridPosition>& propTriggerRange, ShakeSource source);
  /// Leaves the piece where it is.
  void CancelGridShake(GridPosition pos);
  void SubscribeGridShakeCallBack(Owner owner, std::function<void(Grid&)> callback);
  /// Every frame of the level.
  void Update();

  const ShakeInfo* ShakeOf(GridPosition pos) const;
  int ShakeCount() const { return static_cast<int>(allShakeGrids_.size()); }

private:
  struct Wave {
    GridPosition centre;
    std::vector<GridPosition> range;
    float factor;
    bool skipsBusyAndProps;
    /// 0 for one frame.
    float interval;
  };
  struct Subscriber {
    Owner owner;
    std::function<void(Grid&)> callback;
  };

  bool CanShake(GridPosition pos) const;
  void Shake(const Grid& grid, const Grid& centre, float magnitude);
  void ShakeNeighbours(GridPosition centerPos, bool withCorners);
  void StartWave(Wave wave);
  Routine RunWave(Wave wave);
  void StepShake(GridPosition pos, ShakeInfo& shake);
  void Notify(Grid& grid);

  struct ByPlace {
    bool operator()(GridPosition a, GridPosition b) const {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    }
  };

  std::map<GridPosition, ShakeInfo, ByPlace> allShakeGrids_;
  std::vector<GridPosition> waitForRemoves_;
  bool lockAllShakeGrids_ = false;
  std::vector<Subscriber> gridShakeCallBacks_;
};

}  // namespace Zorvik::Match3Core
