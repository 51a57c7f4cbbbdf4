#include "engine/platform/TopCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {
namespace {

constexpr float kLowestDepth = 1000;
// Each stands in a place of its own far from the game, so that no other camera sees it.
constexpr Vec3 kFirstPlace{-700, -700, 0};
constexpr Vec3 kSpacing{-50, 0, 0};

}  // namespace

Ref<Node> CreateTopCanvas(std::string name, int rank) {
  const Ref<Node> root = Node::Create(std::move(name));
  root->MakePersistent();
  root->SetLayer(Layer::UI);
  root->SetLocalPosition(kFirstPlace + kSpacing * static_cast<float>(rank));

  const Ref<Camera> camera = Node::Create("camera", root)->Add<Camera>();
  camera->SetDepth(kLowestDepth + rank);
  camera->SetClearMode(ClearMode::Keep);
  const Ref<Node> canvas = Node::Create("canvas", root);
  canvas->Add<Canvas>()->SetCamera(camera);
  return canvas;
}

}  // namespace Engine
