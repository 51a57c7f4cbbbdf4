#pragma once

namespace Engine {

class DrawList;
class Node;

/// Draws the elements on and under a canvas's node, up to the canvases nested in it. The groups and masks above the
/// node hold for it too.
void PaintCanvas(const Node& canvasNode, DrawList& list);

}  // namespace Engine
