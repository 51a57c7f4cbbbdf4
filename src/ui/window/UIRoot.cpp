/*
 * Builds the lasting node tree that windows hang from: a root with a camera and a canvas, and
 * under the canvas a node for each layer. The canvas must exist before the layers, which are its
 * children. The sorting helper at the end works on any node tree and keeps no state.
 */
#include "ui/window/UIRoot.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Zorvik {
namespace {

constexpr Vec3 kCameraPosition{0, 0, -20};
constexpr float kCameraDepth = 10;
constexpr int kRootSortingOrder = 20;

Ref<Camera> MakeCamera(Node& root) {
  const Ref<Camera> camera = Node::Create("UICamera", root)->Add<Camera>();
  camera->GetNode().SetLocalPosition(kCameraPosition);
  camera->SetClearMode(ClearMode::Keep);
  camera->SetLayers({Layer::UI});
  camera->SetDepth(kCameraDepth);
  return camera;
}

Ref<Node> MakeLayer(UILayer layer, Node& canvas) {
  const Ref<Node> node = Node::Create(EnumName(layer), canvas);
  node->Rect().Fill();
  node->Add<Canvas>()->SetSortingOrder(GetBaseSortingOrderByLayer(layer));
  return node;
}

}  // namespace

UIRoot::UIRoot() {
  const Ref<Node> root = Node::Create("[GlobalUI_Root]");
  root->MakePersistent();
  root->SetLayer(Layer::UI);
  canvas_ = Node::Create("GlobalCanavs", root)->Add<Canvas>();
  uiCamera_ = MakeCamera(*root);
  canvas_->SetSortingOrder(kRootSortingOrder);
  canvas_->SetCamera(uiCamera_);
  // Lookups index `layers_` by the enum's value, so the nodes must be added in enum order.
  for (const UILayer layer : EnumValues<UILayer>()) layers_.push_back(MakeLayer(layer, canvas_->GetNode()));
  MatchMainCamera();
}

float UIRoot::ScaleFactor() const {
  return canvas_->ScaleFactor();
}

Vec3 UIRoot::WorldToUIScreenLocalPos(Vec3 worldPosition, const Node& parent) const {
  return {Canvas::ScreenToLocal(parent, uiCamera_->WorldToScreenPoint(worldPosition)), 0};
}

void UIRoot::MatchMainCamera() {
  if (const Ref<Camera> main = Camera::Main()) uiCamera_->SetOrthographicSize(main->OrthographicSize());
  Canvas::UpdateAll();
}

void Util::ResetSortingOrder(Node& root, UILayer layer, int addOrder) {
  for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
    // Adds to the present order, so a second call raises again: 5 on `Popup` becomes 305, then
    // 605, unless `addOrder` takes the first raise back.
    renderer->SetSortingOrder(renderer->SortingOrder() + GetBaseSortingOrderByLayer(layer) + addOrder);
  }
}

}  // namespace Zorvik
