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

FallGraph::FallGraph(const LevelLayout& layout, Cells deadCells) : layout_(layout), deadCells_(std::move(deadCells)) {
  for (const GridPosition point : layout.SpawnPointsInUse()) {
    if (layout.HasCell(point)) spawnPoints_.insert(point);
  }
  for (const auto& [first, second] : layout.walls) walls_.Add(first, second);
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
  return layout_.HasCell(pos) && !spawnPoints_.contains(pos) && !deadCells_.contains(pos);
}

std::vector<GridPosition> FallGraph::StepsFrom(GridPosition pos) const {
  std::vector<GridPosition> steps;
  if (const auto found = exits_.find(pos); found != exits_.end())
    steps.assign(found->second.begin(), found->second.end());
  // Aside below too, past whatever stands still there; walls stop either way as they do on the board.
  for (const GridPosition step : {GridPosition::down, GridPosition::bottomLeft, GridPosition::bottomRight}) {
    if (CanEnter(pos + step) && walls_.LetPass(pos, pos + step)) steps.push_back(pos + step);
  }
  return steps;
}

bool FallGraph::Reaches(GridPosition from, GridPosition to) const {
  return Flood({from}, [this](GridPosition pos) { return StepsFrom(pos); }).contains(to);
}

}  // namespace Zorvik::Match3Core
