#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

namespace Engine {

/// Measures a text once, and then breaks it into lines and places it in any box.
class TextLayout {
public:
  /// Every font gets the same line, with its capitals in the middle, so that labels centre alike. In ems.
  static constexpr float kAscent = 0.95f;
  static constexpr float kDescent = 0.25f;

  struct Character : StyledCharacter {
    Glyph glyph;
    /// To the next character, before shrinking.
    float advance = 0;
    /// Where it starts on the baseline, once placed.
    Vec2 position{0};
  };

  struct Line {
    int begin = 0;
    int end = 0;
    /// Before shrinking, and without the blanks at its end.
    float width = 0;
    /// The largest font size in it, before shrinking.
    float size = 0;
    Vec2 start{0};
  };

  TextLayout() = default;
  TextLayout(std::span<const StyledCharacter> characters, Font font, float fontSize);

  /// The size of the unshrunk text, broken to `wrapWidth` when that is above 0.
  Vec2 Measure(float wrapWidth, float lineSpacing) const;
  void Place(const Rect& box, const TextFormat& format);

  std::span<const Character> Characters() const { return characters_; }

  // The rest describes the last placing.
  std::span<const Line> Lines() const { return lines_; }
  /// Below 1 when the text had to shrink.
  float Scale() const { return scale_; }
  /// What the lines take, from the first one's top to the last one's bottom and from the leftmost start to the
  /// rightmost end of a letter; a blank at a line's end takes nothing.
  Rect Bounds() const;
  /// The upright line, of no width, that stands before the character `index`.
  Rect Caret(int index) const;
  int CaretIndexAt(Vec2 point) const;

private:
  std::vector<Line> BreakLines(float wrapWidth) const;
  Line TakeLine(int begin, float wrapWidth) const;
  int LineEnd(int begin, float wrapWidth) const;
  float FittingScale(Vec2 room, const TextFormat& format) const;

  std::vector<Character> characters_;
  std::vector<Line> lines_;
  float fontSize_ = 0;
  float scale_ = 1;
};

}  // namespace Engine
