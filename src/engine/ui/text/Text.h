#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextStyle.h"

namespace Engine {

class TextLayout;

/// A label or a paragraph in its node's rectangle. It is never cut off: a line that does not wrap shrinks to the
/// width. It takes no touches unless told to. Characters are counted without the tags.
class Text : public Graphic, public LayoutSource {
public:
  static constexpr int kAllCharacters = -1;

  Text();
  ~Text() override;

  const std::string& GetText() const { return content_.text; }
  void SetText(std::string_view text);
  void SetText(int number);

  void SetFont(Font font);
  float FontSize() const { return content_.fontSize; }
  void SetFontSize(float size);
  /// Turn it off for what a player has typed.
  void SetRichText(bool isRich);

  void SetAlignment(Alignment alignment) { format_.alignment = alignment; }
  bool Wraps() const { return format_.wrap; }
  void SetWrap(bool wrap);
  void SetFit(TextFit fit) { format_.fit = fit; }

  void SetOutlineWidth(float width) { effects_.outlineWidth = width; }
  void SetOutlineColor(Color color) { effects_.outlineColor = color; }

  /// Of the longest line, neither wrapped nor shrunk.
  float PreferredWidth() const;
  /// At the rectangle's present width, unshrunk.
  float PreferredHeight() const;
  /// Below 1 when the text shrinks to fit its rectangle.
  float ShrinkScale() const;
  /// Where the letters are drawn, in the node's space; it may reach beyond the rectangle.
  Rect InkBounds() const;

  int CharacterCount() const;
  /// Whether its font draws the character, rather than a question mark in its place.
  bool CanDraw(char32_t character) const;
  /// For typing: the rest keep their places but do not show. It holds until it is set again.
  void SetVisibleCharacters(int count) { visibleCharacters_ = count; }
  int VisibleCharacters() const { return visibleCharacters_; }

  /// The upright line, of no width, before the character `index`; in the node's space.
  Rect Caret(int index) const;
  int CaretIndexAt(Vec2 localPoint) const;

  float PreferredSize(Axis axis) const override { return axis == kHorizontal ? PreferredWidth() : PreferredHeight(); }
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

private:
  /// All that decides which glyphs there are and how wide.
  struct Content {
    std::string text;
    Font font = Font::Quicksand;
    float fontSize = 40;
    bool isBold = false;
    bool isRich = true;

    bool operator==(const Content&) const = default;
  };
  struct Cache;

  TextLayout& Measured() const;
  const TextLayout& Placed() const;

  Content content_;
  TextFormat format_;
  TextEffects effects_;
  int visibleCharacters_ = kAllCharacters;
  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace Engine
