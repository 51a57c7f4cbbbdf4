#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// Less than this changes no eight-bit pixel.
constexpr float kLeastAlpha = 0.5f / 255;
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// How far back a batch is looked for, and how many regions may be compared on the way: beyond either a new batch
/// costs less than the search.
constexpr int kBatchesLookedBack = 16;
constexpr int kRegionChecks = 256;

/// Rectangles that only touch count too, which errs on the side of keeping the order.
bool Meet(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Copies of one material that were given the same values draw in one call.
bool IsSame(const Material* a, const Material* b) {
  return a == b || (a && b && a->DrawsLike(*b));
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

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

/// One side of a clip, measured outward: a batch clipped at `kept` has drawn up to `drawn`, and a quad reaches `reach`
/// under its own clip's side `edge`. Gives a side at which both draw the pixels they would under their own clips: the
/// quad's side where it cuts the quad, which may narrow the batch's where the batch has drawn nothing beyond it, and
/// otherwise the batch's, if that leaves the quad whole.
std::optional<float> SharedSide(float kept, float drawn, float reach, float edge) {
  if (reach <= edge) return reach <= kept ? std::optional(kept) : std::nullopt;
  if (kept == edge || (kept > edge && drawn <= edge)) return edge;
  return std::nullopt;
}

/// The clip under which a batch may take a quad, if any.
std::optional<Rect> SharedClip(const Rect& kept, const Rect& drawn, const Rect& bounds, const Rect& clip) {
  // The lower sides are measured outward when negated.
  const auto lower = [](std::optional<float> side) { return side ? std::optional(-*side) : std::nullopt; };
  const std::optional<float> sides[] = {lower(SharedSide(-kept.min.x, -drawn.min.x, -bounds.min.x, -clip.min.x)),
                                        lower(SharedSide(-kept.min.y, -drawn.min.y, -bounds.min.y, -clip.min.y)),
                                        SharedSide(kept.max.x, drawn.max.x, bounds.max.x, clip.max.x),
                                        SharedSide(kept.max.y, drawn.max.y, bounds.max.y, clip.max.y)};
  if (!std::ranges::all_of(sides, [](const auto& side) { return side.has_value(); })) return std::nullopt;
  return Rect{{*sides[0], *sides[1]}, {*sides[2], *sides[3]}};
}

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
  const Rect area = bounds.Intersect(states_.back().clip);
  if (indices.empty() || alpha < kLeastAlpha || area.IsEmpty()) {
    vertices_.resize(first);
    return;
  }
  const int batch = BatchFor(fill.texture, fill.material, paint.spriteRect, bounds, area);
  batches_[batch].indexCount += indices.size();
  if (runs_.empty() || runs_.back().batch != batch) {
    runs_.push_back({batch, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  runs_.back().count += indices.size();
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
  drawnIndices_.clear();
  runs_.clear();
  batches_.clear();
  extents_.clear();
  regions_.clear();
  masks_.clear();
}

void DrawList::Close() {
  std::uint32_t next = 0;
  for (int batch = 0; batch < std::ssize(batches_); ++batch) {
    batches_[batch].firstIndex = next;
    next += batches_[batch].indexCount;
    extents_[batch].placed = 0;
  }
  drawnIndices_.resize(indices_.size());
  for (const auto& [batch, first, count] : runs_) {
    const auto from = indices_.begin() + first;
    std::copy(from, from + count, drawnIndices_.begin() + batches_[batch].firstIndex + extents_[batch].placed);
    extents_[batch].placed += count;
  }
}

// A pixel is drawn when its centre is inside the triangle, and the scissor rounds each edge to the nearest pixel
// border, so an edge that nothing drawn crosses cuts no pixel, and may as well be the view's.
Rect DrawList::ClipThatCuts(const Rect& bounds) const {
  const Rect& clip = states_.back().clip;
  const Rect& view = View();
  return {{bounds.min.x < clip.min.x ? clip.min.x : view.min.x, bounds.min.y < clip.min.y ? clip.min.y : view.min.y},
          {bounds.max.x > clip.max.x ? clip.max.x : view.max.x, bounds.max.y > clip.max.y ? clip.max.y : view.max.y}};
}

bool DrawList::SharesPaint(const Batch& batch, const Texture* texture, const Material* material, const Rect& spriteRect,
                           int mask) const {
  const bool readsSpriteRect = material && material->GetShader() && material->GetShader()->ReadsSpriteRect();
  return batch.texture == texture && IsSame(batch.material, material) && batch.mask == mask &&
         (!readsSpriteRect || batch.spriteRect == spriteRect);
}

DrawList::Split DrawList::SplitOf(int batch) const {
  const Batch& self = batches_[batch];
  Split split;
  for (int earlier = batch - 1; earlier >= 0 && split.sameAs < 0; --earlier) {
    const Batch& other = batches_[earlier];
    if (other.clip == self.clip && SharesPaint(other, self.texture, self.material, self.spriteRect, self.mask)) {
      split.sameAs = earlier;
    }
  }
  if (batch == 0) return split;
  const Batch& before = batches_[batch - 1];
  split.texture = before.texture != self.texture;
  split.material = !IsSame(before.material, self.material);
  split.clip = before.clip != self.clip;
  split.mask = before.mask != self.mask;
  return split;
}

// Looks back from the latest batch for one with the same paint. A batch that overlaps the area on the way is drawn
// after any earlier one and must stay over what is added now, so the search ends there.
int DrawList::BatchFor(const Texture* texture, const Material* material, const Rect& spriteRect, const Rect& bounds,
                       const Rect& area) {
  const State& state = states_.back();
  const int last = static_cast<int>(batches_.size()) - 1;
  int checksLeft = kRegionChecks;
  for (int batch = last; batch >= 0 && batch > last - kBatchesLookedBack; --batch) {
    Batch& candidate = batches_[batch];
    if (SharesPaint(candidate, texture, material, spriteRect, state.mask)) {
      if (const auto clip = SharedClip(candidate.clip, extents_[batch].bounds, bounds, state.clip)) {
        candidate.clip = *clip;
        Cover(batch, area);
        return batch;
      }
    }
    if (Overlaps(batch, area, checksLeft)) break;
  }
  batches_.push_back({texture, material, spriteRect, ClipThatCuts(bounds), state.mask});
  extents_.push_back({area});
  Cover(last + 1, area);
  return last + 1;
}

bool DrawList::Overlaps(int batch, const Rect& area, int& checksLeft) const {
  const Extent& extent = extents_[batch];
  if (!Meet(extent.bounds, area)) return false;
  for (int region = extent.lastRegion; region >= 0; region = regions_[region].previous) {
    if (--checksLeft < 0 || Meet(regions_[region].bounds, area)) return true;
  }
  return false;
}

// A batch's area is kept as a few rectangles: what meets the latest of them grows it, and the rest starts another.
void DrawList::Cover(int batch, const Rect& area) {
  Extent& extent = extents_[batch];
  extent.bounds = Union(extent.bounds, area);
  if (extent.lastRegion >= 0 && Meet(regions_[extent.lastRegion].bounds, area)) {
    regions_[extent.lastRegion].bounds = Union(regions_[extent.lastRegion].bounds, area);
    return;
  }
  regions_.push_back({area, extent.lastRegion});
  extent.lastRegion = static_cast<int>(regions_.size()) - 1;
}

}  // namespace Engine
