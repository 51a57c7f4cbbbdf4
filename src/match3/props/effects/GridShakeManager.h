#pragma once

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class GridShakeManager final : public LevelObject {
public:
  void Update();
  void CancelGridShake(GridPosition pos);
};

}  // namespace Zorvik::Match3Core
