/*
 * Keeps a text's settings and derives what is measured or drawn from a layout made on demand.
 * `Measured` parses and measures again only after the content has changed; `Placed` builds on it
 * and breaks lines again only when the rectangle or the format differs. Preferred sizes need the
 * first step alone, while drawing, carets and bounds go through both.
 */
#include "engine/ui/text/Text.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/TextPainter.h"

namespace Engine {
namespace {

const RegisterComponent<Text> kRegistration("Text");

}  // namespace

/// The layout, and what it was made from.
struct Text::Cache {
  Content content;
  TextLayout layout;
  // Empty until the first placing and so unequal to any rectangle, which makes `Placed` place a
  // fresh layout.
  std::optional<Rect> box;
  TextFormat format;
};

Text::Text() {
  SetRaycastTarget(false);
}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (content_.text == text) return;
  content_.text = text;
  OnFieldsChanged();
}

void Text::SetText(int number) {
  SetText(std::to_string(number));
}

void Text::SetFont(Font font) {
  content_.font = font;
  OnFieldsChanged();
}

void Text::SetFontSize(float size) {
  content_.fontSize = size;
  OnFieldsChanged();
}

void Text::SetRichText(bool isRich) {
  content_.isRich = isRich;
  OnFieldsChanged();
}

void Text::SetWrap(bool wrap) {
  format_.wrap = wrap;
  // The measured characters stay valid, as wrapping is not part of `Content`, but the preferred
  // height may change.
  GetNode().MarkLayoutChanged();
}

float Text::PreferredWidth() const {
  return Measured().Measure(0, format_.lineSpacing).x;
}

float Text::PreferredHeight() const {
  // A width of 0 means no wrapping, so only newlines in the text add height.
  return Measured().Measure(format_.wrap ? LocalRect().Width() : 0, format_.lineSpacing).y;
}

float Text::ShrinkScale() const {
  return Placed().Scale();
}

Rect Text::InkBounds() const {
  return Placed().Bounds();
}

bool Text::CanDraw(char32_t character) const {
  return Engine::CanDraw(content_.font, content_.isBold, character);
}

int Text::CharacterCount() const {
  return static_cast<int>(Measured().Characters().size());
}

Rect Text::Caret(int index) const {
  return Placed().Caret(index);
}

int Text::CaretIndexAt(Vec2 localPoint) const {
  return Placed().CaretIndexAt(localPoint);
}

void Text::Draw(DrawList& list) {
  if (content_.text.empty() || Alpha() <= 0) return;
  const int count = visibleCharacters_ < 0 ? CharacterCount() : visibleCharacters_;
  TextPainter(list, WorldMatrix(), Placed(), count).Paint(GetColor(), effects_);
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", content_.text);
  fields("font", content_.font);
  fields("fontSize", content_.fontSize);
  fields("bold", content_.isBold);
  fields("richText", content_.isRich);
  fields("align", format_.alignment);
  fields("wrap", format_.wrap);
  fields("fit", format_.fit);
  fields("lineSpacing", format_.lineSpacing);
  fields("outline", effects_.outlineWidth);
  fields("outlineColor", effects_.outlineColor);
  fields("shadow", effects_.shadowOffset);
  fields("shadowColor", effects_.shadowColor);
  fields("bottomColor", effects_.bottomColor);
  fields("visibleCharacters", visibleCharacters_);
}

void Text::OnFieldsChanged() {
  // A clip that only fades the text comes here in every frame.
  if (cache_ && cache_->content == content_) return;
  // Throws away the placing too, so a reference from `Measured` or `Placed` must not be kept
  // across a change of content.
  cache_.reset();
  GetNode().MarkLayoutChanged();
}

TextLayout& Text::Measured() const {
  if (!cache_) {
    auto characters = (content_.isRich ? ParseRichText : ParsePlainText)(content_.text, content_.fontSize);
    // Only adds boldness: when the whole text is bold, `</b>` cannot make a part of it light.
    for (StyledCharacter& character : characters) character.isBold |= content_.isBold;
    cache_ = std::make_unique<Cache>(Cache{content_, TextLayout(characters, content_.font, content_.fontSize)});
  }
  return cache_->layout;
}

const TextLayout& Text::Placed() const {
  TextLayout& layout = Measured();
  const Rect box = LocalRect();
  // The setters for alignment and fit notify nobody; this comparison picks their changes up at the
  // next use.
  if (cache_->box != box || cache_->format != format_) {
    layout.Place(box, format_);
    cache_->box = box;
    cache_->format = format_;
  }
  return layout;
}

}  // namespace Engine
