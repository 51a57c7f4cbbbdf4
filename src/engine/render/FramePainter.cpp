#include "engine/render/FramePainter.h"

#include <tuple>

#include "engine/base/Diagnostics.h"
#include "engine/base/FrameTrace.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

PostEffect* AsRunningEffect(const std::unique_ptr<Component>& component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<PostEffect*>(component.get()) : nullptr;
}

/// By its exact type, as cameras are found, which costs less than a cast on every node of every frame.
const ClipArea* RunningClipArea(const Node& node) {
  for (const auto& component : node.Components()) {
    if (typeid(*component) == typeid(ClipArea) && component->IsActiveAndEnabled()) {
      return static_cast<const ClipArea*>(component.get());
    }
  }
  return nullptr;
}

bool HasEffects(const Camera& camera) {
  return std::ranges::any_of(camera.GetNode().Components(), AsRunningEffect);
}

/// Into the target itself, which shows the picture as it was if the effect throws.
void ApplyLast(PostEffect& effect, const std::shared_ptr<RenderTexture>& picture, const Gl::Surface& target) {
  bool drawn = false;
  Guarded([&] {
    effect.OnRenderImage(picture, target);
    drawn = true;
  });
  if (!drawn) target.CopyFrom(Gl::Surface(*picture));
}

/// Each effect draws into a fresh picture, but with `target` the last draws straight into it, which saves a copy of
/// the whole frame. An effect that throws leaves the picture as it was.
void ApplyEffects(const Camera& camera, std::shared_ptr<RenderTexture>& picture, const Gl::Surface* target) {
  const FrameTrace::Span span("effects of", camera.GetNode().Name());
  const auto& components = camera.GetNode().Components();
  const auto last = std::ranges::find_if(components.rbegin(), components.rend(), AsRunningEffect);
  for (const auto& component : components) {
    PostEffect* const effect = AsRunningEffect(component);
    if (!effect) continue;
    if (target && &component == &*last) {
      ApplyLast(*effect, picture, *target);
      picture = nullptr;
      return;
    }
    Guarded([&] {
      auto result = RenderTexture::Temporary(picture->Width(), picture->Height());
      effect->OnRenderImage(picture, Gl::Surface(*result));
      picture = std::move(result);
    });
  }
}

}  // namespace

void FramePainter::Paint(const Gl::Surface& screen) {
  {
    const FrameTrace::Span span("collecting");
    renderers_.clear();
    cameras_.clear();
    Collect(World::Root(), std::nullopt);
    Sort();
  }

  std::span<const CameraEntry> rest = cameras_;
  while (!rest.empty() && rest.front().camera->TargetTexture()) {
    const auto& target = rest.front().camera->TargetTexture();
    const auto others =
        std::ranges::find_if(rest, [&](const CameraEntry& entry) { return entry.camera->TargetTexture() != target; });
    PaintTarget({rest.begin(), others}, Gl::Surface(*target), Color::Clear());
    rest = {others, rest.end()};
  }
  PaintTarget(rest, screen, Color::Black());
}

void FramePainter::Collect(const Node& node, std::optional<Rect> clip) {
  // The area counts for every renderer of its node, whichever comes first.
  if (const ClipArea* const area = RunningClipArea(node)) clip = clip ? clip->Intersect(area->Area()) : area->Area();
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* const renderer = dynamic_cast<Renderer*>(component.get())) {
      renderers_.push_back(
          {renderer->SortingOrder(), -node.WorldMatrix()[3].z, renderers_.size(), node.GetLayer(), renderer, clip});
    } else if (typeid(*component) == typeid(Camera)) {
      cameras_.push_back({cameras_.size(), static_cast<Camera*>(component.get())});
    }
  }
  for (int index = 0; index < node.ChildCount(); ++index) {
    if (node.Child(index).IsActive()) Collect(node.Child(index), clip);
  }
}

// The place in the tree is part of each key, because a stable sort would allocate.
void FramePainter::Sort() {
  std::ranges::sort(renderers_, {}, [](const RendererEntry& entry) {
    return std::tuple(entry.order, entry.nearness, entry.treeIndex);
  });
  std::ranges::sort(cameras_, {}, [](const CameraEntry& entry) {
    return std::tuple(!entry.camera->TargetTexture(), entry.camera->Depth(), entry.treeIndex);
  });
}

void FramePainter::PaintTarget(std::span<const CameraEntry> cameras, const Gl::Surface& target, Color blank) {
  // Effects have to read the picture, so it stays in a texture for as long as any is still to come.
  auto effectsToCome =
      std::ranges::count_if(cameras, [](const CameraEntry& entry) { return HasEffects(*entry.camera); });
  auto picture = effectsToCome > 0 ? RenderTexture::Temporary(target.Size().x, target.Size().y) : nullptr;
  const auto surface = [&] { return picture ? Gl::Surface(*picture) : target; };

  if (cameras.empty() || cameras.front().camera->GetClearMode() == ClearMode::Keep) surface().Clear(blank);
  for (const CameraEntry& entry : cameras) {
    PaintCamera(*entry.camera, surface());
    if (!picture || !HasEffects(*entry.camera)) continue;
    ApplyEffects(*entry.camera, picture, --effectsToCome == 0 ? &target : nullptr);
  }
}

void FramePainter::PaintCamera(const Camera& camera, const Gl::Surface& surface) {
  if (camera.GetClearMode() == ClearMode::Color) surface.Clear(camera.Background());
  list_.Reset(camera.ViewBounds());
  {
    const FrameTrace::Span span("listing", camera.GetNode().Name());
    for (const RendererEntry& entry : renderers_) {
      if (!camera.Sees(entry.layer)) continue;
      if (entry.clip) list_.PushClip(Mat4(1), *entry.clip);
      Guarded([&] { entry.renderer->Draw(list_); });
      list_.PopAll();
    }
    list_.Close();
  }
  const FrameTrace::Span span("drawing", camera.GetNode().Name());
  Gl::Device::Get().Draw(list_, camera.WorldToClip(), surface);
}

}  // namespace Engine
