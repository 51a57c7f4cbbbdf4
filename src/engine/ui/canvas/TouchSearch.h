#pragma once

#include <tuple>

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Canvas;

/// Finds, among the graphics that take a touch at one point, the one that is drawn last.
class TouchSearch {
public:
  explicit TouchSearch(Vec2 screenPoint) : point_(screenPoint) {}

  /// Searches the canvas and those nested in it.
  void Visit(const Canvas& canvas);
  Ref<Graphic> Topmost() const { return topmost_; }

private:
  /// Camera depth, sorting order, nearness and the canvas's turn in the tree.
  using Rank = std::tuple<float, int, float, int>;

  /// `worldPoint` is the point in the world of the canvas's camera, which every node under it shares.
  void VisitTree(const Node& node, const Rank& rank, Vec2 worldPoint);

  Vec2 point_;
  int canvasCount_ = 0;
  Graphic* topmost_ = nullptr;
  Rank topmostRank_;
};

}  // namespace Engine
