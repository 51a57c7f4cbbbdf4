#include "match3/props/effects/DistortPostEffect.h"

#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "match3/board/MatchGlobalConfig.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterComponent<DistortPostEffect> kRegistration("DistortPostEffect");

constexpr std::string_view kShader = "Quarlo/PostEffect/Distortion";
constexpr int kProfileWidth = 200;

struct DeviceSetting {
  int maxCount;
  int quality;
};

std::optional<DeviceSetting> SettingFor(DevicePerformanceLevel level) {
  switch (level) {
    case DevicePerformanceLevel::Low: return DeviceSetting{4, 2};
    case DevicePerformanceLevel::Mid: return DeviceSetting{5, 1};
    case DevicePerformanceLevel::High: return DeviceSetting{6, 0};
    case DevicePerformanceLevel::SuperLow: return std::nullopt;
  }
  return std::nullopt;
}

/// A wave's profile baked into a strip, from its front to its back.
std::shared_ptr<Texture> ProfileTexture(const Curve& curve) {
  auto texture = std::make_shared<Texture>(kProfileWidth, 1, TextureFormat::Alpha, "wave profile");
  std::array<std::uint8_t, kProfileWidth> pixels{};
  for (int i = 0; i < kProfileWidth; ++i) {
    const float value = curve.Evaluate(static_cast<float>(i) / kProfileWidth);
    pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  }
  texture->SetPixels(pixels);
  return texture;
}

}  // namespace

void DistortPostEffect::Setup(DevicePerformanceLevel quality) {
  if (const std::optional<DeviceSetting> setting = SettingFor(quality)) {
    SetMaxDistortCount(setting->maxCount);
    quality_ = setting->quality;
  } else {
    SetMaxDistortCount(0);
  }
  Init();
}

void DistortPostEffect::SetMaxDistortCount(int maxCount) {
  maxDistortCount_ = std::clamp(maxCount, 0, kMaxSlots);
  distortItemQue_.clear();
}

void DistortPostEffect::Init() {
  distortItemQue_.clear();
  bombWaveCurveTex_ = ProfileTexture(Tuning().bombWaveCurve);
  bombBombWaveCurveTex_ = ProfileTexture(Tuning().bombBombWaveCurve);
  sameSameWaveCurveTex_ = ProfileTexture(Tuning().sameSameWaveCurve);
  waveCurveTex_ = bombWaveCurveTex_;
  UpdateShaderParameters();
  hasInit_ = true;
}

DistortItem* DistortPostEffect::PlayDistortEffect(Vec2 pos, DistortType distortType, bool force) {
  std::unique_ptr<DistortItem> item = CheckMax() ? TryGetDistortEffect(force) : std::make_unique<DistortItem>();
  if (!item) return nullptr;
  switch (distortType) {
    case DistortType::None: break;
    case DistortType::Bomb_Bomb: waveCurveTex_ = bombBombWaveCurveTex_; break;
    case DistortType::Same_Same: waveCurveTex_ = sameSameWaveCurveTex_; break;
    case DistortType::Bomb:
    case DistortType::Butterfly_Bomb:
    case DistortType::Butterfly_Bomb_Double:
    case DistortType::Butterfly_ArriveTarget: waveCurveTex_ = bombWaveCurveTex_; break;
    default: Log::Error("PlayDistortEffect error! 尚未处理的 DistortType : {}", ToInt(distortType));
  }
  item->distortType = distortType;
  item->Start(pos);
  distortItemQue_.push_back(std::move(item));
  return distortItemQue_.back().get();
}

std::unique_ptr<DistortItem> DistortPostEffect::TryGetDistortEffect(bool force) {
  if (distortItemQue_.empty() || (distortItemQue_.front()->Enable() && !force)) return nullptr;
  std::unique_ptr<DistortItem> oldest = std::move(distortItemQue_.front());
  distortItemQue_.pop_front();
  return oldest;
}

void DistortPostEffect::RemoveDistortItem() {
  const auto idle = std::ranges::find_if(distortItemQue_, [](const auto& item) { return !item->Enable(); });
  if (idle != distortItemQue_.end()) distortItemQue_.erase(idle);
}

bool DistortPostEffect::NextDistortIsSameSame() const {
  if (!CheckMax() || distortItemQue_.empty()) return false;
  const DistortItem& oldest = *distortItemQue_.front();
  return oldest.Enable() && oldest.distortType == DistortType::Same_Same;
}

void DistortPostEffect::Update() {
  if (!hasInit_ || distortItemQue_.empty()) return;
  for (const auto& item : distortItemQue_) item->OnUpdate(Time::Delta());
  UpdateShaderParameters();
}

void DistortPostEffect::OnDisable() {
  UpdateShaderParameters();
}

// Two lists, the k-th wave of the queue in the k-th element of each, since the shader then visits only the waves there
// are; a shader without a GPU pays for every place it names.
void DistortPostEffect::UpdateShaderParameters() {
  Material& material = Mat();
  std::vector<Vec4> motions, shapes;
  for (const auto& item : distortItemQue_) {
    const std::array<Vec4, 2> parameters = item->GetShaderParameter();
    motions.push_back(parameters[0]);
    shapes.push_back(parameters[1]);
  }
  material.SetVectors("_Distort_Param1", std::move(motions));
  material.SetVectors("_Distort_Param2", std::move(shapes));
  material.SetFloat("_DistortStrength", Strength);
  material.SetFloat("_DistortCount", static_cast<float>(distortItemQue_.size()));
  if (waveCurveTex_) material.SetTexture("_WaveCurveTex", waveCurveTex_);
}

Material& DistortPostEffect::Mat() {
  // Without the shader the material copies the picture as it is.
  if (!material_) material_.emplace(Assets::Get<Shader>(kShader));
  return *material_;
}

void DistortPostEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
  Graphics::Blit(*source, destination, &Mat(), quality_);
}

void DistortPostEffect::Describe(Fields& fields) {
  PostEffect::Describe(fields);
  fields("Strength", Strength);
}

}  // namespace Zorvik::Match3Core
