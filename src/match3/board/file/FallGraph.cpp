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
    if (exit != entrance && layout.HasCell(entrance) && CanEnter(exit)) exits_[entrance].insert(exit);
  }
}

std::optional<GridPosition> FallGraph::FindEndlessLoop() const {
  if (exits_.empty()) return std::nullopt;
  Cells loops;
  for (const GridPosition pos : layout_.map.Positions()) {
    if (CanEnter(pos) && IsOnLoop(pos)) loops.insert(pos);
  }
  const Cells fed = FedCells(loops);
  const auto starved = std::ranges::find_if_not(loops, [&](GridPosition pos) { return fed.contains(pos); });
  return starved == loops.end() ? std::nullopt : std::optional(*starved);
}

bool FallGraph::CanEnter(GridPosition pos) const {
  return layout_.HasCell(pos) && !spawnPoints_.contains(pos);
}

std::vector<GridPosition> FallGraph::StepsFrom(GridPosition pos) const {
  std::vector<GridPosition> steps;
  if (const auto found = exits_.find(pos); found != exits_.end())
    steps.assign(found->second.begin(), found->second.end());
  if (CanEnter(pos + GridPosition::down) && !floored_.contains(pos)) steps.push_back(pos + GridPosition::down);
  return steps;
}

bool FallGraph::IsOnLoop(GridPosition start) const {
  return Flood(StepsFrom(start), [this](GridPosition pos) { return StepsFrom(pos); }).contains(start);
}

FallGraph::Cells FallGraph::FedCells(const Cells& loops) const {
  return Flood({spawnPoints_.begin(), spawnPoints_.end()}, [&](GridPosition pos) {
    std::vector<GridPosition> steps = StepsFrom(pos);
    // Nothing slides into a loop: a gap in it always has a piece on its way from straight above.
    for (const GridPosition side : {pos + GridPosition::bottomLeft, pos + GridPosition::bottomRight}) {
      if (CanEnter(side) && !loops.contains(side)) steps.push_back(side);
    }
    return steps;
  });
}

}  // namespace Zorvik::Match3Core
