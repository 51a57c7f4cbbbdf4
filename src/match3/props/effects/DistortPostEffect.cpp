#include "match3/props/effects/DistortPostEffect.h"

#include <algorithm>
#include <array>
#include <optional>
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
constexpr float kMarginPixels = 2;
/// Over more of the picture than this, one pass over all of it costs less than a copy and a pass over the waves.
constexpr float kWholePictureShare = 0.75f;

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

/// Where the waves can move the picture, in fractions of it: around each running wave, out to its front or its radius,
/// whichever is nearer. The shader leaves the rest as it is, and costs for each pixel it is run on.
std::optional<Rect> RippledArea(const std::deque<std::unique_ptr<DistortItem>>& waves, const Texture& picture) {
  const Vec2 size(picture.Width(), picture.Height());
  const float aspect = size.x / size.y;
  std::optional<Rect> area;
  for (const auto& wave : waves) {
    const auto [motion, shape] = wave->GetShaderParameter();
    const float reach = std::min(motion.z * motion.w, shape.x);
    if (motion.z >= shape.y || reach <= 0) continue;
    const Vec2 centre(motion.x / aspect, motion.y), half(reach / aspect, reach);
    area = area ? Rect{glm::min(area->min, centre - half), glm::max(area->max, centre + half)}
                : Rect{centre - half, centre + half};
  }
  if (!area) return std::nullopt;
  const Vec2 margin = kMarginPixels / size;
  const Rect clamped = Rect{area->min - margin, area->max + margin}.Intersect({Vec2(0), Vec2(1)});
  return clamped.IsEmpty() ? std::nullopt : std::optional(clamped);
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

void DistortPostEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) {
  const std::optional<Rect> area = RippledArea(distortItemQue_, *source);
  if (area && area->Width() * area->Height() > kWholePictureShare) {
    Graphics::Blit(*source, destination, &Mat(), quality_);
    return;
  }
  Graphics::Copy(*source, destination);
  if (area) Graphics::Blit(*source, destination, &Mat(), quality_, *area);
}

void DistortPostEffect::Describe(Fields& fields) {
  PostEffect::Describe(fields);
  fields("Strength", Strength);
}

}  // namespace Zorvik::Match3Core
