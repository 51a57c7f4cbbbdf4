/*
 * Measures characters once, then finds a scale, lines and positions for a given box. Widths are
 * kept unshrunk and the scale is applied when positions are worked out, so one measuring serves
 * box after box. `Place` must run before carets are asked for, since it fills the lines and the
 * scale they read. Measuring and placing share the same line breaking, so a scale that was found
 * to fit gives the same lines when placed.
 */
#include "engine/ui/text/TextLayout.h"

#include <limits>

namespace Engine {
namespace {

constexpr float kLineHeight = TextLayout::kAscent + TextLayout::kDescent;
constexpr float kMinScale = 0.2f;
constexpr int kFittingSteps = 8;
/// Lets a text fit a box that was given exactly its measured width.
constexpr float kWidthTolerance = 0.01f;

bool IsBlank(char32_t code) {
  return code <= U' ' || code == U'\u3000';
}

bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U",.!?:;)\"”’…，。、！？：；）》」";
  if (IsBlank(before)) return true;
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  // A hyphen before a digit allows no break, which keeps `-5` together.
  const bool isHyphen = before == U'-' && (after < U'0' || after > U'9');
  return isHyphen || before == U'—' || IsIdeographic(before) || IsIdeographic(after);
}

Vec2 SizeOf(std::span<const TextLayout::Line> lines, float lineSpacing) {
  Vec2 size(0);
  for (const TextLayout::Line& line : lines) {
    size.x = std::max(size.x, line.width);
    // Spacing applies between lines only: two lines of size 40 at spacing 1.5 take 72 + 48 = 120.
    size.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : lineSpacing);
  }
  return size;
}

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> characters, Font font, float fontSize) : fontSize_(fontSize) {
  characters_.reserve(characters.size());
  for (const StyledCharacter& character : characters) {
    const Glyph glyph = FindGlyph(font, character.isBold, character.code);
    if (!characters_.empty()) {
      Character& previous = characters_.back();
      // Kerning changes the gap between two characters, so it goes into the earlier one's advance,
      // at the smaller of the two sizes.
      previous.advance += Kerning(previous.glyph, glyph) * std::min(previous.size, character.size);
    }
    characters_.push_back({character, glyph, glyph.advance * character.size});
  }
}

Vec2 TextLayout::Measure(float wrapWidth, float lineSpacing) const {
  return SizeOf(BreakLines(wrapWidth), lineSpacing);
}

void TextLayout::Place(const Rect& box, const TextFormat& format) {
  scale_ = FittingScale(box.Size(), format);
  // Lines are broken in unshrunk lengths: a box 200 wide at scale 0.5 has room for 400.
  lines_ = BreakLines(format.wrap ? box.Width() / scale_ : 0);
  const Vec2 share = LeadingShare(format.alignment);
  float top = box.max.y - (box.Height() - SizeOf(lines_, format.lineSpacing).y * scale_) * share.y;
  for (Line& line : lines_) {
    line.start = {box.min.x + (box.Width() - line.width * scale_) * share.x, top - line.size * kAscent * scale_};
    Vec2 pen = line.start;
    for (int i = line.begin; i < line.end; ++i) {
      characters_[i].position = pen;
      pen.x += characters_[i].advance * scale_;
    }
    top -= line.size * kLineHeight * format.lineSpacing * scale_;
  }
}

Rect TextLayout::Bounds() const {
  if (lines_.empty()) return {};
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Line& line : lines_) {
    const Vec2 low = line.start - Vec2(0, line.size * kDescent * scale_);
    const Vec2 high = line.start + Vec2(line.width * scale_, line.size * kAscent * scale_);
    bounds.min = glm::min(bounds.min, low);
    bounds.max = glm::max(bounds.max, high);
  }
  return bounds;
}

Rect TextLayout::Caret(int index) const {
  index = std::clamp<int>(index, 0, characters_.size());
  // Finds the last line that begins at or before `index`. The first begins at 0, so there is one
  // once the text is placed.
  const Line& line = *std::prev(std::ranges::upper_bound(lines_, index, {}, &Line::begin));
  Vec2 pen = line.start;
  for (int i = line.begin; i < index; ++i) pen.x += characters_[i].advance * scale_;
  const float size = line.size * scale_;
  return {pen - Vec2(0, size * kDescent), pen + Vec2(0, size * kAscent)};
}

int TextLayout::CaretIndexAt(Vec2 point) const {
  const auto reachesDown = [&](const Line& line) { return line.start.y - line.size * kDescent * scale_ <= point.y; };
  // The search leaves out the last line, so a point below all the text falls to that line instead
  // of to none.
  const Line& line = *std::find_if(lines_.begin(), std::prev(lines_.end()), reachesDown);
  // The place after a line's last character belongs to the next line.
  const int last = &line == &lines_.back() ? line.end : line.end - 1;
  int index = line.begin;
  while (index < last && characters_[index].position.x + characters_[index].advance * scale_ / 2 < point.x) ++index;
  return index;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float wrapWidth) const {
  std::vector<Line> lines = {TakeLine(0, wrapWidth)};
  while (lines.back().end < std::ssize(characters_)) lines.push_back(TakeLine(lines.back().end, wrapWidth));
  if (!characters_.empty() && characters_.back().code == U'\n') lines.push_back(TakeLine(lines.back().end, wrapWidth));
  return lines;
}

TextLayout::Line TextLayout::TakeLine(int begin, float wrapWidth) const {
  Line line{begin, LineEnd(begin, wrapWidth)};
  float pen = 0;
  for (int i = begin; i < line.end; ++i) {
    pen += characters_[i].advance;
    if (IsBlank(characters_[i].code)) continue;
    line.width = pen;
    line.size = std::max(line.size, characters_[i].size);
  }
  if (line.size == 0) line.size = fontSize_;
  return line;
}

int TextLayout::LineEnd(int begin, float wrapWidth) const {
  int lastBreak = begin;
  float pen = 0;
  for (int i = begin; i < std::ssize(characters_); ++i) {
    const char32_t code = characters_[i].code;
    if (code == U'\n') return i + 1;
    pen += characters_[i].advance;
    // The first character is never refused, so a line takes at least one and `BreakLines` comes to
    // an end. Blanks cause no wrapping and may hang past the edge.
    if (wrapWidth <= 0 || i == begin || IsBlank(code)) continue;
    if (MayBreakBetween(characters_[i - 1].code, code)) lastBreak = i;
    // With advances of 10 and a width of 35, `ab cd` breaks at 3, before the `c`; `abcd` has no
    // allowed break and is cut at 3 as well.
    if (pen > wrapWidth + kWidthTolerance) return lastBreak > begin ? lastBreak : i;
  }
  return static_cast<int>(characters_.size());
}

float TextLayout::FittingScale(Vec2 room, const TextFormat& format) const {
  if (format.fit == TextFit::None || room.x <= 0) return 1;
  const bool heedsHeight = format.fit == TextFit::Box && room.y > 0;
  if (!format.wrap) {
    // Raising the size to at least the room keeps the ratios at 1 or below: text 400 wide in 300
    // gives 0.75, text 100 wide gives 1.
    const Vec2 size = glm::max(Measure(0, format.lineSpacing), room);
    return std::max(kMinScale, std::min(room.x / size.x, heedsHeight ? room.y / size.y : 1));
  }
  const auto fits = [&](float scale) { return Measure(room.x / scale, format.lineSpacing).y * scale <= room.y; };
  if (!heedsHeight || fits(1)) return 1;
  float low = kMinScale;
  float high = 1;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  // `low` has passed the test, unless no tested scale did and it is still 0.2, where the text may
  // overflow. Eight halvings of the range of 0.8 leave a gap of about 0.003.
  return low;
}

}  // namespace Engine
