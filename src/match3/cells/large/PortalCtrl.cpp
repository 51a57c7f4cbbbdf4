/*
 * Keeps the table from portal entrances to exits, draws their doors and answers which cells are
 * joined. InitPortals has to fill the table first; until then the lookups find no portal. Going
 * forward is a lookup by key, while going back from an exit scans the entrances in table order.
 */
#include "match3/cells/large/PortalCtrl.h"

#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/falling/FallDownManager.h"

namespace Zorvik::Match3Core {
namespace {

void DrawDoor(std::string_view effect, GridPosition pos, float offset) {
  const Ref<Node> tile = Managers::board->GetGrid(pos)->transform;
  // The offset is in the tile's own space, so it is turned into a world position for the effect;
  // Keep::World then holds the door there when the tile becomes its parent.
  const auto door = EffectManager::Instance().PlayEffect(effect, tile->ToWorld({0, offset, 0}), false, Layer::Default);
  if (!door) return;
  door->GetNode().SetParent(tile, Keep::World);
  // Listed with the manager so that ClearSpecialEffectObjects can return the door to its pool.
  Managers::specialCtrlManager->specialEffectObjects.push_back(door);
}

}  // namespace

void PortalCtrl::InitPortals(PortalTable portals) {
  transPoints_ = std::move(portals);
  for (const auto& [entrance, exits] : transPoints_) {
    DrawDoor("effect_door2_idle", entrance, -kDoorOffset);
    for (const GridPosition exit : exits) DrawDoor("effect_door1_idle", exit, kDoorOffset);
  }
}

bool PortalCtrl::IsToPoint(GridPosition pos) const {
  return std::ranges::any_of(transPoints_, [&](const auto& portal) { return Connects(portal.first, pos); });
}

bool PortalCtrl::Connects(GridPosition entrance, GridPosition exit) const {
  const auto* exits = transPoints_.Find(entrance);
  return exits && std::ranges::find(*exits, exit) != exits->end();
}

GridPosition PortalCtrl::GetToPoint(GridPosition gp) const {
  std::vector<GridPosition> exits = transPoints_.ValueOr(gp);
  // A single exit is returned without asking whether a piece can enter, so the caller has to
  // expect a blocked one. With three exits of which one is open, the filter below leaves that one.
  if (exits.size() == 1) return exits.front();
  // Works on a copy, so a blocked exit is left out of this answer only and stays in the table.
  std::erase_if(exits, [](GridPosition exit) { return !Managers::fallManager->CanBeCellFall(exit); });
  return exits.empty() ? GridPosition::none : GetRandomItem(exits);
}

GridPosition PortalCtrl::GetFromPoint(GridPosition to) const {
  // A level without portals has no exit to be wrong about.
  if (transPoints_.empty()) return GridPosition::none;
  for (const auto& [entrance, exits] : transPoints_) {
    if (Connects(entrance, to)) return entrance;
  }
  // Reached only in a level with portals, when the cell asked about is no exit of any of them.
  Log::Info("Error  传送门出口无对应入口！");
  return GridPosition::none;
}

}  // namespace Zorvik::Match3Core
