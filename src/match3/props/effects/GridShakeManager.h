#pragma once

#include <functional>
#include <vector>

#include "engine/base/Enum.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class Grid;

ENGINE_ENUM(ShakeSource, Bomb_Single, Bomb_Double, Same_Double, Pie_Bomb);

class GridShakeManager final : public LevelObject {
public:
  void Update();
  void StartNormalShake(GridPosition centerPos);
  void StartButterflyShake(GridPosition centerPos);
  void StartDoubleButterflyShake(GridPosition centerPos, const std::vector<GridPosition>& propTriggerRange);
  void StartRoundShake(GridPosition centerPos, const std::vector<GridPosition>& propTriggerRange, ShakeSource source);
  void SubscribeGridShakeCallBack(Owner owner, std::function<void(Grid&)> callback);
  void CancelGridShake(GridPosition pos);
};

}  // namespace Zorvik::Match3Core
