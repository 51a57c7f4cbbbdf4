#pragma once

#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class StepManager final : public LevelObject {
public:
  int StepCount() const;
  void SetChangeStep(int num);
};

}  // namespace Zorvik::Match3Core
