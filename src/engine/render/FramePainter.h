#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Surface.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Camera;
class Node;
class Renderer;

/// Takes the scene through its cameras and their post effects. It keeps its lists' memory from frame to frame.
class FramePainter {
public:
  void Paint(const Gl::Surface& screen);

private:
  struct RendererEntry {
    int order;
    float nearness;
    std::size_t treeIndex;
    Layer layer;
    Renderer* renderer;
    /// In world units; none draws wherever the camera sees.
    std::optional<Rect> clip;
  };

  struct CameraEntry {
    std::size_t treeIndex;
    Camera* camera;
  };

  void Collect(const Node& node, std::optional<Rect> clip);
  void Sort();
  /// The cameras share one target.
  void PaintTarget(std::span<const CameraEntry> cameras, const Gl::Surface& target, Color blank);
  void PaintCamera(const Camera& camera, const Gl::Surface& surface);

  std::vector<RendererEntry> renderers_;
  std::vector<CameraEntry> cameras_;
  DrawList list_;
};

}  // namespace Engine
