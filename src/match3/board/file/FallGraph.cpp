#include "match3/board/file/FallGraph.h"

#include <algorithm>

namespace Zorvik::Match3Core {
namespace {

/// The cells of `pending`, and all that `next` leads to from them.
std::set<GridPosition> Flood(std::vector<GridPosition> pending, const auto& next) {
  std::set<GridPosition> reached;
  while (!pending.empty()) {
    const GridPosition pos = pending.back();
    pending.pop_back();
    if (!reached.insert(pos).second) continue;
    for (const GridPosition step : next(pos)) pending.push_back(step);
  }
  return reached;
}

}  // namespace

FallGraph::FallGraph(const LevelLayout& layout) : layout_(layout) {
  for (const GridPosition point : layout.SpawnPointsInUse()) {
    if (layout.HasCell(point)) spawnPoints_.insert(point);
  }
  for (const auto& [first, second] : layout.walls) {
    if (first + GridPosition::down == second) floored_.insert(first);
    if (second + GridPosition::down == first) floored_.insert(second);
  }
  for (const auto& [exit, entrance] : layout.portals) {
    if (layout.HasCell(entrance) && CanEnter(exit)) exits_[entrance].insert(exit);
  }
}

std::vector<PortalEntry> FallGraph::FindEndlessLoops() const {
  std::vector<PortalEntry> loops;
  for (const PortalEntry& portal : layout_.portals) {
    const bool isOnBoard = layout_.HasCell(portal.entrance) && layout_.HasCell(portal.exit);
    // A portal into its own entrance is a loop, even where nothing could enter it.
    const bool isLoop = portal.exit == portal.entrance || (exits_.contains(portal.entrance) && CanEnter(portal.exit) &&
                                                           Reaches(portal.exit, portal.entrance));
    if (isOnBoard && isLoop) loops.push_back(portal);
  }
  return loops;
}

bool FallGraph::CanEnter(GridPosition pos) const {
  return layout_.HasCell(pos) && !spawnPoints_.contains(pos);
}

std::vector<GridPosition> FallGraph::StepsFrom(GridPosition pos) const {
  std::vector<GridPosition> steps;
  if (const auto found = exits_.find(pos); found != exits_.end())
    steps.assign(found->second.begin(), found->second.end());
  if (CanEnter(pos + GridPosition::down) && !floored_.contains(pos)) steps.push_back(pos + GridPosition::down);
  // A piece slides aside past whatever stands still below it, a wall at the corner or not.
  for (const GridPosition side : {pos + GridPosition::bottomLeft, pos + GridPosition::bottomRight}) {
    if (CanEnter(side)) steps.push_back(side);
  }
  return steps;
}

bool FallGraph::Reaches(GridPosition from, GridPosition to) const {
  return Flood({from}, [this](GridPosition pos) { return StepsFrom(pos); }).contains(to);
}

}  // namespace Zorvik::Match3Core
