/*
 * Turns a character into a glyph by choosing a file and a thickness and asking that file's face
 * for the character. Index 0 stands for a missing drawing and drives the steps from the font to
 * the fallback and on to the question mark. Faces stay in one table once read, so glyphs can hold
 * plain pointers to them.
 */
#include "engine/ui/text/Font.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

/// A font file, thickened by `weight` ems.
struct Cut {
  std::string_view file;
  float weight = 0;
};

// Both cuts may name the same file; they then share a face and differ only in weight.
struct Family {
  Cut regular;
  Cut bold;
};

/// In the order of `Font`.
constexpr Family kFamilies[] = {{{"Quicksand-Bold", 0.012f}, {"Quicksand-Bold", 0.024f}},
                                {{"Lato-Regular", 0.004f}, {"Lato-Bold", 0.004f}},
                                {{"Vollkorn-Bold"}, {"Vollkorn-Bold", 0.012f}}};
constexpr Family kFallback = {{"wqy-microhei", 0.008f}, {"wqy-microhei", 0.02f}};

constexpr char32_t kNoBreakSpace = U'\u00A0';

FontFace& FaceOf(const Cut& cut) {
  static std::map<std::string_view, std::unique_ptr<FontFace>> faces;
  // The keys are views, so the file names must outlive the table, as string literals do. If
  // reading fails, the entry stays null and the next call tries again.
  std::unique_ptr<FontFace>& face = faces[cut.file];
  if (!face) {
    const auto source = Resources::Find(fmt::format("Fonts/{}", cut.file));
    if (!source) throw Error("The font {} is missing", cut.file);
    face = std::make_unique<FontFace>(cut.file, source->Bytes());
  }
  return *face;
}

Glyph Lookup(const Family& family, bool isBold, char32_t character) {
  const Cut& cut = isBold ? family.bold : family.regular;
  FontFace& face = FaceOf(cut);
  const FontFace::Metrics metrics = face.Find(character);
  return {&face, metrics.index, metrics.advance, cut.weight};
}

/// Controls, marks of no width, variation selectors and the byte order mark.
bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= 0x7F && code < kNoBreakSpace) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

}  // namespace

Glyph FindGlyph(Font font, bool isBold, char32_t character) {
  // This has to come before the check for invisible characters, which would drop the tab.
  if (character == U'\t' || character == kNoBreakSpace) character = U' ';
  if (IsInvisible(character)) return {};
  const Family& family = kFamilies[ToInt(font)];
  Glyph glyph = Lookup(family, isBold, character);
  if (glyph.index == 0) glyph = Lookup(kFallback, isBold, character);
  return glyph.index != 0 ? glyph : Lookup(family, isBold, U'?');
}

bool CanDraw(Font font, bool isBold, char32_t character) {
  if (IsInvisible(character)) return false;
  // The fallback is asked, and its file read, only when the font itself lacks the character.
  return Lookup(kFamilies[ToInt(font)], isBold, character).index != 0 ||
         Lookup(kFallback, isBold, character).index != 0;
}

float Kerning(const Glyph& left, const Glyph& right) {
  // Indices mean something only within their own face, so glyphs from different files get no
  // kerning.
  return left.face && left.face == right.face ? left.face->Kerning(left.index, right.index) : 0;
}

}  // namespace Engine
