#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class Cell_move_static_stone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;
  /// For the whole level: 1 when these stones hold a goal, 0 when they are plain.
  static void SetState(int state);
};

class Cell_move_static_stone_rand final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  int state = 0;
};

}  // namespace Zorvik::Match3Core
