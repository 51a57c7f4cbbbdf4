#include "engine/ui/canvas/CanvasPainter.h"

#include "engine/render/DrawList.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ForEachElement.h"

namespace Engine {
namespace {

/// The fades and clips that nodes have put on a draw list, until the end of the block.
class PaintScope {
public:
  explicit PaintScope(DrawList& list) : list_(list) {}
  PaintScope(const PaintScope&) = delete;
  ~PaintScope() {
    for (; pushes_ > 0; --pushes_) list_.Pop();
  }

  /// False when nothing would show.
  bool Fade(const Node& node) {
    float opacity = 1;
    ForEachElement(node, [&](const CanvasElement& element) { opacity *= element.Opacity(); });
    if (opacity < 1) {
      list_.PushTint(Color::White().WithAlpha(opacity));
      ++pushes_;
    }
    return opacity > 0;
  }

  void Clip(const Node& node) {
    ForEachElement(node, [&](const CanvasElement& element) { pushes_ += element.PushClip(list_); });
  }

  /// Takes on all that holds for the children of `node`; false when they would not show.
  bool Inherit(const Node* node) {
    if (!node) return true;
    const Canvas* canvas = node->Get<Canvas>();
    if ((canvas && !canvas->IsEnabled()) || !Inherit(node->Parent()) || !Fade(*node)) return false;
    Clip(*node);
    return true;
  }

private:
  DrawList& list_;
  int pushes_ = 0;
};

void PaintTree(const Node& node, DrawList& list) {
  PaintScope scope(list);
  if (!scope.Fade(node)) return;
  ForEachElement(node, [&](CanvasElement& element) { element.Draw(list); });
  if (node.ChildCount() > 0) scope.Clip(node);
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (child.IsActive() && !child.Get<Canvas>()) PaintTree(child, list);
  }
}

}  // namespace

void PaintCanvas(const Node& canvasNode, DrawList& list) {
  PaintScope scope(list);
  if (scope.Inherit(canvasNode.Parent())) PaintTree(canvasNode, list);
}

}  // namespace Engine
