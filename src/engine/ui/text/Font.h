#pragma once

#include "engine/base/Enum.h"

namespace Engine {

class FontFace;

/// Quicksand is for the interface and all numbers, Lato for dialogue, Vollkorn for titles.
ENGINE_ENUM(Font, Quicksand, Lato, Vollkorn);

/// The drawing of one character. Lengths are in ems.
struct Glyph {
  /// Null when there is nothing to draw.
  FontFace* face = nullptr;
  int index = 0;
  float advance = 0;
  /// How far the drawing is thickened on every side.
  float weight = 0;
};

/// Looks in the font, then in the fallback font; a character that neither has becomes a question mark.
/// Font files are read when first needed and kept.
Glyph FindGlyph(Font font, bool isBold, char32_t character);

/// Whether the font or the fallback font has a drawing of the character; one that shows nothing has none.
bool CanDraw(Font font, bool isBold, char32_t character);

/// The correction to the advance between two neighbours, in ems.
float Kerning(const Glyph& left, const Glyph& right);

}  // namespace Engine
