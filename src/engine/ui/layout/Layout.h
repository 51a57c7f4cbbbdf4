#pragma once

#include <optional>

namespace Engine {

class Node;

/// Indexes a `Vec2`.
enum Axis : int { kHorizontal, kVertical };

/// A component that knows how much room its node's content needs.
class LayoutSource {
public:
  /// Widths are settled first, so a height may depend on the node's width.
  virtual float PreferredSize(Axis axis) const = 0;

protected:
  virtual ~LayoutSource() = default;
};

namespace Layout {

/// Applies every layout group and size fitter on and under the node now, for code that needs the sizes at once.
void Rebuild(Node& node);
/// The same wherever something has changed. The canvases call it before drawing and hit testing.
void RebuildChanged();

/// What the node's `LayoutElement`, layout group or text asks for; nothing when it has none of them.
std::optional<float> PreferredSize(const Node& node, Axis axis);

/// Moves the node sideways, by no more than it takes, so that its rectangle stands at least `inset` inside the
/// frame's left and right edges.
void KeepWithinSides(Node& node, Node& frame, float inset);

}  // namespace Layout
}  // namespace Engine
