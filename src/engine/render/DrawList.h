#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Material;
class Texture;
struct Sprite;

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  /// Multiplies the texture. Red, green and blue above 1 brighten it, which makes a part glow at no cost.
  Color color;
};

/// What triangles are filled with. The texture and the material must last until the frame has been drawn.
struct Paint {
  static Paint Of(const Sprite& sprite, const Material* material = nullptr);

  /// Null: the material's main texture, or else white.
  const Texture* texture = nullptr;
  const Material* material = nullptr;
  /// Adds light instead of covering. Neither this nor an additive material without a shader ends a batch.
  bool additive = false;
  /// The part of the texture that is the picture, for shaders that ask.
  Rect spriteRect{Vec2(0), Vec2(1)};
};

/// What one camera sees in one frame, back to front. What has the same texture, shader material, clip and mask as an
/// earlier draw call joins it, unless something drawn after that call overlaps it: what covers what stays as added,
/// and an interface that goes back and forth between an atlas and its text still takes few calls. Of a clip only the
/// edges that cut what is drawn count, so what lies wholly inside its clip draws with what has none. What is out of
/// view or wholly transparent is left out.
class DrawList {
public:
  /// In world space. The corners go round the quad.
  void AddQuad(const Paint& paint, const std::array<Vertex, 4>& corners);
  /// Three indices a triangle. Positions go through `world`, and colours are multiplied by `tint`.
  void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                    const Mat4& world = Mat4(1), Color tint = {});
  /// `rect` is in the space of `world`, here and below. A reversed rectangle mirrors the picture.
  void AddRect(const Paint& paint, const Mat4& world, const Rect& rect, const Rect& uv, Color color);
  void AddSprite(const Sprite& sprite, const Mat4& world, const Rect& rect, Color color,
                 const Material* material = nullptr);
  /// In nine slices. A design pixel of the border is `borderScale` long; borders shrink where they do not fit.
  void AddSliced(const Sprite& sprite, const Mat4& world, const Rect& rect, float borderScale, Color color,
                 const Material* material = nullptr);

  /// Until `Pop`, only what is inside the rectangle's bounding box shows. Clips, masks and tints nest.
  void PushClip(const Mat4& world, const Rect& rect);
  /// Until `Pop`, everything is multiplied by the sprite's alpha, sliced when `borderScale` is above zero.
  /// Of nested masks the innermost gives the shape, and the outer ones clip to their bounds.
  void PushMask(const Sprite& sprite, const Mat4& world, const Rect& rect, float borderScale = 0);
  /// Until `Pop`, every colour is multiplied by `tint`.
  void PushTint(Color tint);
  void Pop();
  /// The product of the tints that are pushed.
  Color Tint() const { return states_.back().tint; }

  /// Whether any of the rectangle could show: a way to skip building what would be left out.
  bool IsVisible(const Mat4& world, const Rect& rect) const;

  // The rest is for cameras and the GPU.

  struct Mask {
    const Sprite* sprite;
    Mat4 world;
    Rect rect;
    float borderScale;
  };

  struct Batch {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Rect spriteRect{Vec2(0), Vec2(1)};
    Rect clip;
    int mask = -1;
    /// Into `Indices`, once closed.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  /// What kept a batch apart from the one before it, for finding out what costs draw calls.
  struct Split {
    bool texture = false;
    bool material = false;
    bool clip = false;
    bool mask = false;
    /// The latest earlier batch with the same paint, which something drawn after it overlaps; or -1.
    int sameAs = -1;
  };
  Split SplitOf(int batch) const;
  /// Where its triangles may show, in world space.
  const Rect& AreaOf(int batch) const { return extents_[batch].bounds; }

  /// Empties the list, keeping its memory. `view` is the part of the world that can be seen.
  void Reset(const Rect& view);
  /// Puts the indices in the order of the batches, for drawing. Until then `Indices` is empty.
  void Close();
  const Rect& View() const { return states_.front().clip; }
  /// In world space, with premultiplied colours, in the order they were added.
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return drawnIndices_; }
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Mask> Masks() const { return masks_; }
  /// Pops whatever is still pushed.
  void PopAll() { states_.resize(1); }

private:
  struct State {
    Rect clip;
    int mask = -1;
    Color tint;
  };

  /// Where a batch's triangles may show, kept beside it.
  struct Extent {
    Rect bounds;
    /// The latest of its regions, each of which links to the one before.
    int lastRegion = -1;
    /// Of its indices, how many are in place while closing.
    std::uint32_t placed = 0;
  };

  struct Region {
    Rect bounds;
    int previous;
  };

  /// Indices added in one go, in the order of adding.
  struct Run {
    int batch;
    std::uint32_t first;
    std::uint32_t count;
  };

  /// Of what batches by, all but the clip.
  bool SharesPaint(const Batch& batch, const Texture* texture, const Material* material, const Rect& spriteRect,
                   int mask) const;
  /// The clip with only the edges that cut the bounds; the rest are the view's. It draws the same pixels, and lets
  /// clips that cut alike share a call.
  Rect ClipThatCuts(const Rect& bounds) const;
  /// `bounds` are those of the triangles, and `area` the part of them that the clip leaves.
  int BatchFor(const Texture* texture, const Material* material, const Rect& spriteRect, const Rect& bounds,
               const Rect& area);
  bool Overlaps(int batch, const Rect& area, int& checksLeft) const;
  void Cover(int batch, const Rect& area);

  std::vector<State> states_ = std::vector<State>(1);
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> drawnIndices_;
  std::vector<Run> runs_;
  std::vector<Batch> batches_;
  std::vector<Extent> extents_;
  std::vector<Region> regions_;
  std::vector<Mask> masks_;
};

}  // namespace Engine
