/*
 * Finds the topmost touched graphic for a batch of points in one walk. Each point becomes a probe
 * that carries its best hit so far. Visit sends pointers to the probes down the tree, and a node
 * hands its children only those it admits, so a branch is left as soon as no probe remains.
 * Topmost reads the results once the canvases have been visited.
 */
#include "engine/ui/canvas/TouchSearch.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ForEachElement.h"

namespace Engine {
namespace {

struct Element {
  CanvasElement* element;
  Graphic* graphic;
};

}  // namespace

TouchSearch::TouchSearch(std::span<const Vec2> screenPoints) {
  probes_.reserve(screenPoints.size());
  for (const Vec2 point : screenPoints) probes_.push_back({.screenPoint = point});
}

void TouchSearch::Visit(const Canvas& canvas) {
  // These pointers hold because probes_ does not grow after the constructor.
  std::vector<Probe*> probes;
  for (Probe& probe : probes_) probes.push_back(&probe);
  VisitCanvas(canvas, probes);
}

void TouchSearch::VisitCanvas(const Canvas& canvas, const std::vector<Probe*>& probes) {
  if (!canvas.IsActiveAndEnabled()) return;
  const Node& node = canvas.GetNode();
  const Ref<Camera> camera = Canvas::CameraOf(node);
  // A nested canvas may have a camera of its own; the one around it takes its world back afterwards.
  std::vector<Vec2> outerWorld;
  for (Probe* probe : probes) {
    outerWorld.push_back(std::exchange(probe->worldPoint, Canvas::ScreenToWorld(camera, probe->screenPoint)));
  }
  // Compared from left to right: a smaller z wins at equal depth and order, and the running count
  // settles what is left in favour of the canvas entered later.
  VisitTree(node, {camera ? camera->Depth() : 0, canvas.SortingOrder(), -node.Position().z, canvasCount_++}, probes);
  for (std::size_t i = 0; i < probes.size(); ++i) probes[i]->worldPoint = outerWorld[i];
}

void TouchSearch::VisitTree(const Node& node, const Rank& rank, const std::vector<Probe*>& probes) {
  std::vector<Element> elements;
  ForEachElement(node, [&](CanvasElement& element) {
    elements.push_back({&element, dynamic_cast<Graphic*>(&element)});
  });

  std::vector<Probe*> admitted;
  admitted.reserve(probes.size());
  for (Probe* probe : probes) {
    bool isAdmitted = true;
    Graphic* hit = nullptr;
    for (const auto& [element, graphic] : elements) {
      isAdmitted = isAdmitted && element->AdmitsTouch(probe->screenPoint);
      if (isAdmitted && graphic && graphic->IsTouchedAtWorld(probe->worldPoint)) hit = graphic;
    }
    if (!isAdmitted) continue;
    admitted.push_back(probe);
    // Any element of the node can veto the hit, wherever it stands in the list; the children still
    // get the probe.
    for (const auto& [element, graphic] : elements) {
      if (hit && !element->AcceptsTouch(probe->screenPoint)) hit = nullptr;
    }
    // Ranks are equal only within one canvas, where the later node is drawn on top and so must win
    // the tie.
    if (hit && (!probe->topmost || rank >= probe->topmostRank)) {
      probe->topmost = hit;
      probe->topmostRank = rank;
    }
  }
  if (admitted.empty()) return;

  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (!child.IsActive()) continue;
    if (const Canvas* nested = child.Get<Canvas>()) {
      VisitCanvas(*nested, admitted);
    } else {
      VisitTree(child, rank, admitted);
    }
  }
}

std::vector<Ref<Graphic>> TouchSearch::Topmost() const {
  std::vector<Ref<Graphic>> found;
  for (const Probe& probe : probes_) found.emplace_back(probe.topmost);
  return found;
}

}  // namespace Engine
