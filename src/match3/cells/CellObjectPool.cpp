/*
 * Keeps the cells and moving layers of a level for reuse. SpawnCell creates the pool of a kind on
 * first demand, takes a cell from it and resets what its last use changed; DespawnCell hands it
 * back, and Park strips it and hides its skin under a root that is switched off. A cell must be
 * off the board before it comes back, as one that a grid still holds is refused, logged and
 * counted. The state lives in one Pools object, made when first needed and ended by Dispose.
 */
#include "match3/cells/CellObjectPool.h"

#include <map>
#include <string>

#include "core/pool/ObjectPool.h"
#include "core/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellFactory.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kUsualLayerPoolSize = 50;
constexpr float kLayerReportDelay = 10;

// The first match wins, so the narrower tests stand before IsCollection and the default. The range
// test relies on the order of the enum's values. InitCellPool doubles the number: 81 becomes 162.
int PoolSize(CellType type) {
  using enum CellType;
  if (type == normal) return 81;
  if (type == jelly || type == footcloth) return 41;
  if (type == jelly_bear) return 5;
  if (type == tool_same || (type >= add_step5 && type <= collect_type8)) return 4;
  if (IsCollection(type)) return 3;
  return type == chocolate_machine ? 1 : 10;
}

/// The grid that holds the cell; null when no grid does. A cell that no layer lists, as every cell coming back
/// should be, is answered at once, and one that is listed is most likely held where it stands.
const Grid* HolderOf(const BaseCell& cell) {
  if (!Managers::board || !cell.HasHolds()) return nullptr;
  if (const Ref<Grid> own = Managers::board->FindGrid(cell.gridPos); own && own->Holds(cell)) return own.Get();
  // Reached only when a layer lists the cell but the grid at its own position does not hold it, so
  // the full scan is rare.
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid && grid->Holds(cell)) return grid.Get();
  }
  // A layer that stands in no grid can list a cell too, so a count above zero does not prove that
  // there is a holder.
  return nullptr;
}

/// Switched off, so that nothing under it is drawn or updated.
Ref<Node> MakeRoot(std::string name) {
  const Ref<Node> root = Node::Create(std::move(name));
  root->SetActive(false);
  return root;
}

}  // namespace

// Everything that the pools keep, gathered in one level object so that it can end in a single
// step.
struct CellObjectPool::Pools final : LevelObject {
  struct Kind {
    ObjectPool<BaseCell> cells;
    // The hit points of an unused cell, which each spawn restores.
    int hp;
  };

  using LevelObject::End;

  const Ref<Node>& RootFor(CellType type) const { return IsTool(type) ? toolRoot : cellRoot; }

  Ref<Node> cellRoot = MakeRoot("CellSpawnerPool");
  Ref<Node> toolRoot = MakeRoot("ToolCellSpawnPool");
  Ref<Node> layerRoot = MakeRoot("MoveGridDataPool");
  std::map<CellType, Kind> kinds;
  std::optional<ObjectPool<MoveGridData>> layers;
  std::string firstRefusal;
};

CellObjectPool::Pools& CellObjectPool::Current() {
  return pools_ ? *pools_ : Managers::Create(pools_);
}

void CellObjectPool::CreatePoolObj() {
  Current();
}

void CellObjectPool::InitMoveGridDataPool(int poolSize) {
  Pools& pools = Current();
  // The first call settles the size; later ones, such as that of each SpawnMoveGridData, change
  // nothing.
  if (pools.layers) return;
  const Ref<Node> root = pools.layerRoot;
  pools.layers.emplace(2 * poolSize, [root] { return std::make_unique<MoveGridData>(root); });
  pools.layers->deinitializer = [root](MoveGridData& layer) { layer.Despawn(root); };
  // Tied to the pools, so the captured reference cannot outlive them.
  After(pools, kLayerReportDelay, [&pools] { pools.layers->DebugSize(); });
}

void CellObjectPool::InitCellPool(CellType type, int poolSize) {
  Pools& pools = Current();
  if (pools.kinds.contains(type)) return;
  // The sample shows whether the kind has a class and what hit points it starts with, and is then
  // thrown away. A kind without a class gets no pool.
  const std::unique_ptr<BaseCell> sample = CellFactory::Make(type);
  if (!sample) return;
  ObjectPool<BaseCell> cells(2 * poolSize, [type] { return CellFactory::Make(type); });
  cells.deinitializer = [root = pools.RootFor(type)](BaseCell& cell) { Park(cell, root); };
  // A cell back in its pool may be handed out at once: while the board still shows it, one object would be two cells.
  cells.isHeld = [](const BaseCell& cell) { return HolderOf(cell) != nullptr; };
  pools.kinds.emplace(type, Pools::Kind{std::move(cells), sample->info.HP});
}

BaseCell* CellObjectPool::SpawnCell(CellType type, bool haveSkin) {
  InitCellPool(type, PoolSize(type));
  const auto kind = pools_->kinds.find(type);
  // Not found means that the factory knows no class for the kind, so callers must expect null.
  if (kind == pools_->kinds.end()) return nullptr;

  BaseCell& cell = kind->second.cells.Acquire();
  auto* const middle = dynamic_cast<MiddleCell*>(&cell);
  cell.isSpawned_ = true;
  // A stone that went back with 1 of 3 hit points would otherwise start its next use with 1.
  cell.info.HP = kind->second.hp;
  cell.gridPos = GridPosition::none;
  if (middle) middle->color = ColorType::none;

  // A new skin first hangs under the pool's root, which is switched off, so nothing shows until
  // the caller moves it to the board.
  if (haveSkin && !cell.skin) cell.SetInBoard(pools_->RootFor(type));
  if (cell.skin) {
    // Park switched this node off. A skin kept from an earlier use is woken even when `haveSkin`
    // is false.
    cell.skin->transform->SetActive(true);
    cell.skin->SetOrder(cell.info.ScreenOrderLayer);
    if (middle) middle->IdleAnim();
  }
  return &cell;
}

void CellObjectPool::DespawnCell(const Ref<BaseCell>& cell) {
  // A null cell or one already back is ignored, so returning twice does no harm. Past this line
  // Free has refused, which the code takes to mean that isHeld found a holder; HolderOf is
  // dereferenced on that ground.
  if (!pools_ || !cell || !cell->IsSpawned() || pools_->kinds.at(cell->Type()).cells.Free(*cell)) return;
  const GridPosition pos = HolderOf(*cell)->gridPosition;
  const std::string where = fmt::format("{} at row {}, column {}", cell->Type(), pos.row, pos.column);
  Log::Error("CellObjectPool: the {} came back while the board still holds it; it stays out", where);
  if (pools_->firstRefusal.empty()) pools_->firstRefusal = where;
}

void CellObjectPool::Park(BaseCell& cell, const Ref<Node>& root) {
  // Cleared before OnDespawn, so that a return of this same cell from within it is ignored. The
  // callbacks of this use end before the label and children go.
  cell.isSpawned_ = false;
  cell.use_.Reset();
  cell.OnDespawn();
  if (!cell.skin) return;

  const Ref<Node> node = cell.skin->transform;
  // A skin with a changed material is not reused: it is destroyed, and the next spawn that wants a
  // skin makes a new one.
  if (cell.skin->hasChangeMat || !node) {
    if (node) node->Destroy();
    cell.skin.reset();
    return;
  }
  // Tweens would otherwise go on moving a node that lies in the pool or already serves its next
  // use.
  Tween::KillAll(node);
  if (cell.skin->hasChangeAlpha) cell.skin->ResetColor();
  // Switching it off leaves the last frame of its clip, so the pose is reset afterwards.
  node->SetActive(false);
  cell.skin->SetTransformParent(root);
}

MoveGridData* CellObjectPool::SpawnMoveGridData() {
  InitMoveGridDataPool(kUsualLayerPoolSize);
  MoveGridData& layer = pools_->layers->Acquire();
  // The skin of a cell that went off the board without returning to its pool.
  while (Node* leftover = layer.transform->TryFind(BaseSkin::kNodeName)) leftover->Destroy();
  // Set on each spawn, because the ratio belongs to the board of the moment.
  if (Managers::board) layer.transform->SetLocalScale(Managers::board->AdjustBoardRatio());
  return &layer;
}

void CellObjectPool::DespawnMoveGridData(const Ref<MoveGridData>& data) {
  if (pools_ && pools_->layers && data) pools_->layers->Free(*data);
}

int CellObjectPool::SpawnedCellCount() const {
  if (!pools_) return 0;
  std::size_t count = 0;
  for (const auto& [type, kind] : pools_->kinds) count += kind.cells.InUse().size();
  return static_cast<int>(count);
}

int CellObjectPool::RefusedCount() const {
  if (!pools_) return 0;
  int count = 0;
  for (const auto& [type, kind] : pools_->kinds) count += kind.cells.Refusals();
  return count;
}

std::string CellObjectPool::FirstRefusal() const {
  return pools_ ? pools_->firstRefusal : std::string();
}

void CellObjectPool::Dispose() {
  if (!pools_) return;
  for (auto& [type, kind] : pools_->kinds) kind.cells.Dispose();
  pools_->End();
}

}  // namespace Zorvik::Match3Core
