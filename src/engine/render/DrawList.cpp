#include "engine/render/DrawList.h"

#include <limits>

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// Less than this changes no eight-bit pixel.
constexpr float kLeastAlpha = 0.5f / 255;
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// Whether the default shader and blending can draw it, so that it need not end a batch.
bool IsPlain(const Material& material) {
  return !material.GetShader() && (material.Blend() == BlendMode::Normal || material.Blend() == BlendMode::Additive);
}

/// A paint with its material's share worked out.
struct Fill {
  explicit Fill(const Paint& paint) : texture(paint.texture), material(paint.material), isAdditive(paint.additive) {
    if (!material) return;
    if (!texture) texture = material->GetTexture(Material::kMainTexture).get();
    uvScale = material->GetTextureScale(Material::kMainTexture);
    uvOffset = material->GetTextureOffset(Material::kMainTexture);
    if (IsPlain(*material)) {
      isAdditive |= material->Blend() == BlendMode::Additive;
      material = nullptr;
    }
  }

  /// With premultiplied colours, a vertex that covers nothing adds its light.
  Color Premultiply(Color color) const {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, isAdditive ? 0 : alpha};
  }

  const Texture* texture;
  const Material* material;
  bool isAdditive;
  Vec2 uvScale{1};
  Vec2 uvOffset{0};
};

Rect SliceAt(const Rect& middle, int column, int row) {
  const Vec2 lines[] = {Vec2(0), middle.min, middle.max, Vec2(1)};
  return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

Paint Paint::Of(const Sprite& sprite, const Material* material) {
  return {.texture = sprite.texture.get(), .material = material, .spriteRect = sprite.uv};
}

void DrawList::AddQuad(const Paint& paint, const std::array<Vertex, 4>& corners) {
  AddTriangles(paint, corners, kQuadIndices);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, const Mat4& world, Color tint) {
  const Fill fill(paint);
  const std::uint32_t first = vertices_.size();
  tint = tint * states_.back().tint;
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  float alpha = 0;
  for (const Vertex& vertex : vertices) {
    const Vec2 position = Project(world, vertex.position);
    const Color color = vertex.color * tint;
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    alpha = std::max(alpha, color.a);
    vertices_.push_back({position, vertex.uv * fill.uvScale + fill.uvOffset, fill.Premultiply(color)});
  }
  if (indices.empty() || alpha < kLeastAlpha || bounds.Intersect(states_.back().clip).IsEmpty()) {
    vertices_.resize(first);
    return;
  }
  BatchFor(fill.texture, fill.material, paint.spriteRect).indexCount += indices.size();
  for (const std::uint16_t index : indices) indices_.push_back(first + index);
}

void DrawList::AddRect(const Paint& paint, const Mat4& world, const Rect& rect, const Rect& uv, Color color) {
  const Vertex corners[] = {{rect.min, uv.min},
                            {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                            {rect.max, uv.max},
                            {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
  AddTriangles(paint, corners, kQuadIndices, world, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& world, const Rect& rect, Color color,
                         const Material* material) {
  AddRect(Paint::Of(sprite, material), world, rect, sprite.uv, color);
}

void DrawList::AddSliced(const Sprite& sprite, const Mat4& world, const Rect& rect, float borderScale, Color color,
                         const Material* material) {
  const NineSlice slice = Slice(sprite, rect, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part = SliceAt(slice.inRect, column, row);
      if (part.IsEmpty()) continue;
      const Rect uv = PartOf(sprite.uv, SliceAt(slice.inSprite, column, row));
      AddRect(Paint::Of(sprite, material), world, PartOf(rect, part), uv, color);
    }
  }
}

void DrawList::PushClip(const Mat4& world, const Rect& rect) {
  states_.push_back(states_.back());
  states_.back().clip = states_.back().clip.Intersect(BoundsOf(world, rect));
}

void DrawList::PushMask(const Sprite& sprite, const Mat4& world, const Rect& rect, float borderScale) {
  PushClip(world, rect);
  if (!sprite.texture) return;
  states_.back().mask = static_cast<int>(masks_.size());
  masks_.push_back({&sprite, world, rect, borderScale});
}

void DrawList::PushTint(Color tint) {
  states_.push_back(states_.back());
  states_.back().tint = states_.back().tint * tint;
}

void DrawList::Pop() {
  if (states_.size() > 1) states_.pop_back();
}

bool DrawList::IsVisible(const Mat4& world, const Rect& rect) const {
  const State& state = states_.back();
  return state.tint.a >= kLeastAlpha && !BoundsOf(world, rect).Intersect(state.clip).IsEmpty();
}

void DrawList::Reset(const Rect& view) {
  states_.assign(1, {view});
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  masks_.clear();
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Material* material, const Rect& spriteRect) {
  const State& state = states_.back();
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    const bool readsSpriteRect = material && material->GetShader() && material->GetShader()->ReadsSpriteRect();
    if (last.texture == texture && last.material == material && last.clip == state.clip && last.mask == state.mask &&
        (!readsSpriteRect || last.spriteRect == spriteRect)) {
      return last;
    }
  }
  const std::uint32_t firstIndex = indices_.size();
  return batches_.emplace_back(Batch{texture, material, spriteRect, state.clip, state.mask, firstIndex});
}

}  // namespace Engine
