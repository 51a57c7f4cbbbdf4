#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "core/device/DevicePerformanceLevel.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"
#include "match3/props/effects/DistortItem.h"

namespace Zorvik::Match3Core {

/// On the level's main camera: draws every running ring in one pass over the picture. The oldest wave takes the first
/// slot of the shader.
class DistortPostEffect final : public PostEffect {
public:
  static constexpr int kMaxSlots = 10;

  /// The most waves and the pass, by device level.
  void Setup(DevicePerformanceLevel quality);
  void SetMaxDistortCount(int maxCount);
  int MaxDistortCount() const { return maxDistortCount_; }
  void SetQuality(int quality) { quality_ = quality; }
  int Quality() const { return quality_; }
  bool Open() const { return maxDistortCount_ != 0; }

  void Init();
  /// With `force`, a full queue gives up its oldest wave, running or not. Null when no wave could be had.
  DistortItem* PlayDistortEffect(Vec2 pos, DistortType distortType, bool force);
  /// Takes out the first wave that is no longer running.
  void RemoveDistortItem();
  /// A full queue whose oldest wave is a running one of two lanterns.
  bool NextDistortIsSameSame() const;
  int WaveCount() const { return static_cast<int>(distortItemQue_.size()); }

  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) override;
  void Describe(Fields& fields) override;

  float Strength = 1;

private:
  void Update() override;
  void OnDisable() override;
  bool CheckMax() const { return WaveCount() >= maxDistortCount_; }
  std::unique_ptr<DistortItem> TryGetDistortEffect(bool force);
  void UpdateShaderParameters();
  Material& Mat();

  std::optional<Material> material_;
  std::shared_ptr<Texture> bombWaveCurveTex_, bombBombWaveCurveTex_, sameSameWaveCurveTex_, waveCurveTex_;
  std::deque<std::unique_ptr<DistortItem>> distortItemQue_;
  int maxDistortCount_ = 0;
  int quality_ = 0;
  bool hasInit_ = false;
};

}  // namespace Zorvik::Match3Core
