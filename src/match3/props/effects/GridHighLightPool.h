#pragma once

#include "core/singleton/Singleton.h"
#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core {

class GridHighLightPool final : public Singleton<GridHighLightPool> {
public:
  void Dispose();
  void Init();
  void FixedUpdate();
  void SpawnAndShow(GridPosition pos);
};

}  // namespace Zorvik::Match3Core
