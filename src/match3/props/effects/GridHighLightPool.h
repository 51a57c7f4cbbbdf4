#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/pool/SlotPool.h"
#include "core/singleton/Singleton.h"
#include "match3/board/GridPosition.h"
#include "match3/props/effects/GridHighLight.h"

namespace Zorvik::Match3Core {

/// Flashes the cells from which pieces go, one highlight at most on a cell, fading on the physics clock.
class GridHighLightPool final : public Singleton<GridHighLightPool> {
public:
  static constexpr int kCapacity = 20;

  /// At every level start, once the board is built.
  void Init();
  /// A fresh fade on `pos`, or the one already there started again. Null outside play or off the board.
  GridHighLight* SpawnAndShow(GridPosition pos);
  /// The physics step's driver.
  void FixedUpdate();
  void Despawn(GridHighLight* highLight);
  void Dispose();

  /// The highlight standing on `pos`, if any.
  const GridHighLight* ShownAt(GridPosition pos) const;
  int PooledCount() const { return pool_ ? pool_->Count() : 0; }

private:
  bool CheckVaildPos(GridPosition pos) const;

  Ref<Node> poolObject_;
  std::unique_ptr<Quarlo::Core::ObjectPool<GridHighLight>> pool_;
  std::unordered_map<GridPosition, GridHighLight*> showing_;
  std::vector<GridPosition> prepareToRemove_;
  bool hasInit_ = false;
  int index_ = 0;
};

}  // namespace Zorvik::Match3Core
