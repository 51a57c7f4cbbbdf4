/*
 * Reads a font held in memory through two libraries: FreeType for indices, advances and outlines,
 * stb_truetype for kerning. Glyphs are loaded in font units, and dividing by the units per em
 * gives ems or, for outlines, the size asked for. Metrics and kerning are kept after the first
 * lookup, while outlines are flattened anew on each call.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/Error.h"

namespace Engine {
namespace {

/// Turns FreeType's curves into straight edges.
class Flattener {
public:
  static std::vector<OutlineEdge> Flatten(FT_Outline& outline, float scale) {
    using Point = const FT_Vector*;
    // FreeType takes plain function pointers, so the lambdas capture nothing and get the flattener
    // back through the user pointer. The fields not named here are zero, which leaves the
    // coordinates unshifted.
    const FT_Outline_Funcs steps = {.move_to = [](Point to, void* self) { return Of(self).MoveTo(to); },
                                    .line_to = [](Point to, void* self) { return Of(self).CurveThrough({to}); },
                                    .conic_to =
                                        [](Point a, Point to, void* self) {
                                          return Of(self).CurveThrough({a, to});
                                        },
                                    .cubic_to =
                                        [](Point a, Point b, Point to, void* self) {
                                          return Of(self).CurveThrough({a, b, to});
                                        }};
    Flattener flattener(scale);
    // FreeType ends each contour at its starting point, adding a line if needed, so the edges form
    // the closed outlines that a distance field relies on.
    FT_Outline_Decompose(&outline, &steps, &flattener);
    return std::move(flattener.edges_);
  }

private:
  using Controls = std::array<Vec2, 4>;

  static constexpr int kStepsPerBend = 5;

  explicit Flattener(float scale) : scale_(scale) {}
  static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }

  // Mixes neighbouring points until a single one is left, which lies on the curve at `t`. The
  // controls are passed by value because they are overwritten on the way.
  static Vec2 Bezier(Controls controls, int degree, float t) {
    for (; degree > 0; --degree) {
      for (int i = 0; i < degree; ++i) controls[i] = glm::mix(controls[i], controls[i + 1], t);
    }
    return controls[0];
  }

  Vec2 Scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale_; }

  int MoveTo(const FT_Vector* point) {
    // Starts a new contour without adding an edge, so separate contours are not joined.
    pen_ = Scaled(point);
    return FT_Err_Ok;
  }

  int CurveThrough(std::initializer_list<const FT_Vector*> points) {
    Controls controls = {pen_};
    int degree = 0;
    for (const FT_Vector* point : points) controls[++degree] = Scaled(point);
    // A line takes 1 step, a curve with one control point 5 and a curve with two 10.
    const int steps = std::max(1, (degree - 1) * kStepsPerBend);
    for (int step = 1; step <= steps; ++step) {
      // The last step has t = 1 and lands on the end point itself, so the next segment joins on
      // without a gap.
      const Vec2 next = Bezier(controls, degree, static_cast<float>(step) / steps);
      edges_.push_back({pen_, next});
      pen_ = next;
    }
    return FT_Err_Ok;
  }

  float scale_;
  Vec2 pen_{0};
  std::vector<OutlineEdge> edges_;
};

}  // namespace

struct FontFace::Handles {
  // Closing the library also frees the face opened from it, so the face is not released
  // separately.
  ~Handles() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // FreeType reads only the old kerning table, which most of our fonts no longer have.
  stbtt_fontinfo pairs{};
};

FontFace::FontFace(std::string_view name, std::string bytes)
    : bytes_(std::move(bytes)), handles_(std::make_unique<Handles>()) {
  // Both libraries go on reading from this buffer, so it has to be the member and not the
  // parameter, and must stay unchanged as long as the handles live.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
  // The order matters: stb_truetype gets the data only after FreeType has opened it and found an
  // SFNT font.
  if (FT_Init_FreeType(&handles_->library) != FT_Err_Ok ||
      FT_New_Memory_Face(handles_->library, data, std::ssize(bytes_), 0, &handles_->face) != FT_Err_Ok ||
      !FT_IS_SFNT(handles_->face) || !stbtt_InitFont(&handles_->pairs, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    throw Error("The font {} cannot be read", name);
  }
}

// Defined here because destroying the handles needs their full type.
FontFace::~FontFace() = default;

FontFace::Metrics FontFace::Find(char32_t character) {
  const auto [entry, isNew] = metrics_.try_emplace(character);
  // A glyph that fails to load keeps its default metrics and is not tried again. A character the
  // font lacks has index 0 but still gets the advance of the font's glyph 0.
  if (isNew) {
    const FT_Face face = handles_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == FT_Err_Ok) {
      entry->second = {static_cast<int>(index), static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }
  }
  return entry->second;
}

float FontFace::Kerning(int leftIndex, int rightIndex) {
  // The left index fills the upper 16 bits and the right one the lower: 3 and 5 make 196613. SFNT
  // glyph indices fit in 16 bits, so pairs do not collide.
  const auto [entry, isNew] = kerning_.try_emplace(static_cast<std::uint32_t>(leftIndex) << 16 | rightIndex);
  if (isNew) {
    const int units = stbtt_GetGlyphKernAdvance(&handles_->pairs, leftIndex, rightIndex);
    entry->second = static_cast<float>(units) / handles_->face->units_per_EM;
  }
  return entry->second;
}

std::vector<OutlineEdge> FontFace::Outline(int index, float emSize) const {
  const FT_Face face = handles_->face;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != FT_Err_Ok) return {};
  // The face has one glyph slot, which the next load overwrites, so the outline is turned into
  // edges at once.
  return Flattener::Flatten(face->glyph->outline, emSize / face->units_per_EM);
}

}  // namespace Engine
