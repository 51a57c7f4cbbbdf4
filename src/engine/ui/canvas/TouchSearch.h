#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Canvas;

/// Finds, among the graphics that take a touch at a point, the one that is drawn last: for several points in one walk
/// through the tree, each found as a search of its own would find it.
class TouchSearch {
public:
  explicit TouchSearch(std::span<const Vec2> screenPoints);

  /// Searches the canvas and those nested in it.
  void Visit(const Canvas& canvas);
  /// One for each point, in their order; empty where none takes the touch.
  std::vector<Ref<Graphic>> Topmost() const;

private:
  /// Camera depth, sorting order, nearness and the canvas's turn in the tree.
  using Rank = std::tuple<float, int, float, int>;

  struct Probe {
    Vec2 screenPoint;
    /// The point in the world of the canvas being searched, which every node under it shares.
    Vec2 worldPoint{};
    Graphic* topmost = nullptr;
    Rank topmostRank;
  };

  /// `probes` lists those of the points that every node above admits.
  void VisitCanvas(const Canvas& canvas, const std::vector<Probe*>& probes);
  void VisitTree(const Node& node, const Rank& rank, const std::vector<Probe*>& probes);

  std::vector<Probe> probes_;
  int canvasCount_ = 0;
};

}  // namespace Engine
