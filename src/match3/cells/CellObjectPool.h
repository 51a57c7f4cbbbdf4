#pragma once

#include "core/singleton/Singleton.h"
#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class MoveGridData;

/// Owns every cell and moving layer of a level, and hands them out first in, first out.
class CellObjectPool final : public Singleton<CellObjectPool> {
public:
  /// Begins a level.
  void CreatePoolObj();
  /// Each makes twice `poolSize` at once. A kind's pool is otherwise made when its first cell is asked for.
  void InitMoveGridDataPool(int poolSize);
  void InitCellPool(CellType type, int poolSize);

  /// With its kind's hit points, no colour and no position. Null for a kind without a class.
  BaseCell* SpawnCell(CellType type, bool haveSkin);
  /// Null also when the kind's class is not a `T`.
  template <class T>
  T* Spawn(CellType type, bool haveSkin) {
    BaseCell* cell = SpawnCell(type, haveSkin);
    T* wanted = dynamic_cast<T*>(cell);
    if (!wanted) DespawnCell(cell);
    return wanted;
  }
  /// Its label and its children return with it. Null, and a cell that is already back, are ignored. A cell that a
  /// grid of the board still holds is refused and stays out, and the refusal is logged.
  void DespawnCell(const Ref<BaseCell>& cell);

  MoveGridData* SpawnMoveGridData();
  void DespawnMoveGridData(const Ref<MoveGridData>& data);

  /// Cells that are out of their pools.
  int SpawnedCellCount() const;
  /// The returns refused in this level, and where the first of them stood; empty when there was none.
  int RefusedCount() const;
  std::string FirstRefusal() const;

  /// Ends every cell's callbacks and drops its skin. The memory lasts until the level is cleared.
  void Dispose();

private:
  struct Pools;

  Pools& Current();
  static void Park(BaseCell& cell, const Ref<Node>& root);

  Ref<Pools> pools_;
};

}  // namespace Zorvik::Match3Core
