#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

class RenderTexture;

/// `Keep` draws over what earlier cameras drew.
ENGINE_ENUM(ClearMode, Color, Keep);

/// An orthographic view along +z, centred on its node and turning with it. It has the screen's shape, or that of its
/// target texture. Cameras with a target texture draw first; otherwise the lowest depth does.
class Camera final : public Component {
public:
  static constexpr float kDefaultSize = 9.6f;

  /// The enabled camera that is marked as the main one; empty when there is none.
  static Ref<Camera> Main();
  void SetMain(bool isMain) { isMain_ = isMain; }

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  /// A camera with no layers listed sees them all.
  void SetLayers(std::vector<Layer> layers) { layers_ = std::move(layers); }
  bool Sees(Layer layer) const;

  ClearMode GetClearMode() const { return clear_; }
  void SetClearMode(ClearMode mode) { clear_ = mode; }
  Color Background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }

  /// Null is the screen.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

  /// Screen points are in the screen's 1080 x 1920 pixels, from the bottom left.
  Vec2 WorldToScreenPoint(Vec3 world) const;
  /// The point at z = 0.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  /// The box around what it sees of the world.
  Rect ViewBounds() const;
  /// Takes the view to the square from -1 to 1.
  Mat4 WorldToClip() const;

  void Describe(Fields& fields) override;

private:
  Mat4 ClipToWorld() const;

  bool isMain_ = false;
  float size_ = kDefaultSize;
  float depth_ = 0;
  std::vector<Layer> layers_;
  ClearMode clear_ = ClearMode::Color;
  Color background_ = Color::Black();
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace Engine
