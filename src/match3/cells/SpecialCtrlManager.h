/*
 * Gives access to a level's chocolate controller, by reference.
 */
#pragma once

#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class ChocolateCtrl;

class SpecialCtrlManager final : public LevelObject {
public:
  ChocolateCtrl& chocolateCtrl();
};

}  // namespace Zorvik::Match3Core
