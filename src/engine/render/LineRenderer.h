#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A ribbon through points. Its sprite, or else its material's main texture, is stretched from the first point
/// (left) to the last (right).
class LineRenderer : public Renderer {
public:
  const std::vector<Vec3>& Positions() const { return positions_; }
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  /// Adds points where there are too few.
  void SetPosition(int index, Vec3 position);
  /// The points are in the world unless this is switched off; then they and the widths are in the node's space.
  void SetUseWorldSpace(bool use) { useWorldSpace_ = use; }

  void SetWidths(float start, float end);
  void SetColors(Color start, Color end);
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

private:
  /// The left and the right edge at a point that lies `along` of the way from the start.
  std::array<Vertex, 2> CrossSection(std::size_t index, float along) const;

  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_;
  Color endColor_;
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace Engine
