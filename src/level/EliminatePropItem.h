#pragma once

#include "engine/tween/Tween.h"
#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"

namespace Zorvik {

/// A special piece on its flight to the board.
class EliminatePropItem {
public:
  explicit EliminatePropItem(CellType type);

  EliminatePropItem& SetOrigin(Vec3 position);
  EliminatePropItem& SetDestination(GridPosition pos);
  /// Hear of its arrival with the tween's `OnComplete`.
  Tween Move(bool isAd, float speedRatio);
  void DelayHide(float delayTime);
  void DelayDestroy(float delayTime);
};

}  // namespace Zorvik
