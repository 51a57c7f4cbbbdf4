#include "engine/ui/canvas/TouchSearch.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ForEachElement.h"

namespace Engine {

void TouchSearch::Visit(const Canvas& canvas) {
  if (!canvas.IsActiveAndEnabled()) return;
  const Node& node = canvas.GetNode();
  const Ref<Camera> camera = Canvas::CameraOf(node);
  VisitTree(node, {camera ? camera->Depth() : 0, canvas.SortingOrder(), -node.Position().z, canvasCount_++},
            Canvas::ScreenToWorld(camera, point_));
}

void TouchSearch::VisitTree(const Node& node, const Rank& rank, Vec2 worldPoint) {
  bool isAdmitted = true;
  Graphic* hit = nullptr;
  ForEachElement(node, [&](CanvasElement& element) {
    isAdmitted = isAdmitted && element.AdmitsTouch(point_);
    auto* graphic = dynamic_cast<Graphic*>(&element);
    if (isAdmitted && graphic && graphic->IsTouchedAtWorld(worldPoint)) hit = graphic;
  });
  if (!isAdmitted) return;

  ForEachElement(node, [&](const CanvasElement& element) {
    if (hit && !element.AcceptsTouch(point_)) hit = nullptr;
  });
  if (hit && (!topmost_ || rank >= topmostRank_)) {
    topmost_ = hit;
    topmostRank_ = rank;
  }

  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (!child.IsActive()) continue;
    if (const Canvas* nested = child.Get<Canvas>()) {
      Visit(*nested);
    } else {
      VisitTree(child, rank, worldPoint);
    }
  }
}

}  // namespace Engine
