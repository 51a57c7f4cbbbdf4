#pragma once

#include <map>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace Engine {

struct DistanceField;

/// The distance fields of the glyphs drawn so far, in one texture for all fonts and sizes. When it is full it starts
/// afresh, so an entry is good for the present frame only.
class GlyphAtlas {
public:
  static constexpr int kSide = 2048;
  static constexpr float kTexelsPerEm = 64;

  struct Entry {
    /// Null for a blank.
    const Texture* texture = nullptr;
    /// In texels from the glyph's origin, with the field's whole reach around the drawing.
    Rect bounds;
    Rect uv;
  };

  static GlyphAtlas& Shared();

  Entry Find(const Glyph& glyph);

private:
  Entry Add(const DistanceField& field);
  void StartAfresh();

  std::shared_ptr<Texture> texture_;
  std::map<std::pair<const FontFace*, int>, Entry> entries_;
  /// The row being filled: `width` is what is taken of it.
  TexelRect shelf_;
};

}  // namespace Engine
