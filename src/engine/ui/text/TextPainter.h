#pragma once

#include "engine/ui/text/TextLayout.h"

namespace Engine {

class DrawList;

/// Draws placed text: shadow, outline and letters, all in one batch.
class TextPainter {
public:
  /// Only the first `count` characters show.
  TextPainter(DrawList& list, const Mat4& world, const TextLayout& layout, int count)
      : list_(list), world_(world), layout_(layout), count_(count) {}

  void Paint(Color color, const TextEffects& effects) const;

private:
  /// One coat of all the glyphs.
  struct Coat {
    Color top;
    Color bottom;
    float growth = 0;
    Vec2 offset{0};
    /// Otherwise a colour tag gives only its alpha.
    bool takesTagColor = false;
  };

  void PaintCoat(const Coat& coat) const;
  void PaintGlyph(const TextLayout::Character& character, const Coat& coat) const;

  DrawList& list_;
  const Mat4& world_;
  const TextLayout& layout_;
  int count_;
};

}  // namespace Engine
