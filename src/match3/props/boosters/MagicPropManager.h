#pragma once

#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class MagicPropManager final : public LevelObject {};

}  // namespace Zorvik::Match3Core
