#pragma once

#include "engine/tween/Tween.h"
#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"

namespace Zorvik {

/// A special piece on its flight to the board. Its node is the scene's, and may go before it does.
class EliminatePropItem {
public:
  explicit EliminatePropItem(CellType type);

  void Show();
  EliminatePropItem& SetOrigin(Vec3 position);
  /// From the centre of an interface widget.
  EliminatePropItem& SetOrigin(const Ref<Node>& widget);
  EliminatePropItem& SetDestination(Vec3 position);
  EliminatePropItem& SetDestination(GridPosition pos);
  /// Hear of its arrival with the tween's `OnComplete`.
  Tween Move(bool isAd, float speedRatio);
  void DelayHide(float delayTime);
  void DelayDestroy(float delayTime);

  CellType Type() const { return type_; }
  const Ref<Node>& SelfTrans() const { return selfTrans_; }

private:
  Ref<Node> selfTrans_;
  CellType type_;
  Vec3 origin_{};
  Vec3 destination_{};
};

}  // namespace Zorvik
