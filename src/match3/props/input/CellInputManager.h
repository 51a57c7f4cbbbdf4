#pragma once

#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class CellInputManager final : public LevelObject {
public:
  void Update();
  void LateUpdate();
  bool AllowOperation() const;
  void SetAllowOperation(bool allow);
  /// For debugging: a swap only exchanges the two cells.
  bool ExchangeCellsMode = false;
};

}  // namespace Zorvik::Match3Core
