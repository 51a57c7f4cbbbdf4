#pragma once

#include "engine/base/Enum.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

ENGINE_ENUM(LevelState, BeforeStart, Gaming, Complete, Fail, End, Quit);

class LevelStateManager final : public LevelObject {
public:
  LevelState State = LevelState::BeforeStart;
};

}  // namespace Zorvik::Match3Core
