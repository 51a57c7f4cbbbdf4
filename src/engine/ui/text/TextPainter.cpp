#include "engine/ui/text/TextPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

/// The texels beyond a glyph's edge over which it may fade out.
constexpr float kFringe = 4;
constexpr float kMaxGrowth = DistanceField::kReach - kFringe;
constexpr float kGrowthStepsPerTexel = 4;
/// In ems; where a gradient starts.
constexpr float kCapitalHeight = 0.7f;

// The whole part of uv.x says how far the glyph is thickened, so that every coat of every text shares one batch.
constexpr std::string_view kShaderCode = R"(
vec4 Shade() {{
  float inside = textureLod(_MainTex, vec2(fract(uv.x), uv.y), 0.0).a * {range:.1f} - {reach:.1f};
  float texelsPerPixel = clamp(length(vec2(dFdx(uv.y), dFdy(uv.y))) * {side:.1f}, 0.01, 2.0 * {fringe:.1f});
  float coverage = clamp((inside + floor(uv.x) / {steps:.1f}) / texelsPerPixel + 0.5, 0.0, 1.0);
  return clamp(color, 0.0, color.a) * coverage;
}})";

const Material& GlyphMaterial() {
  using namespace fmt::literals;
  static const Material material(std::make_shared<Shader>(
      "Text", fmt::format(kShaderCode, "range"_a = float{DistanceField::kReach + DistanceField::kDepth},
                          "reach"_a = float{DistanceField::kReach}, "side"_a = float{GlyphAtlas::kSide},
                          "fringe"_a = kFringe, "steps"_a = kGrowthStepsPerTexel)));
  return material;
}

}  // namespace

void TextPainter::Paint(Color color, const TextEffects& effects) const {
  const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
  // The coats behind fade faster than the letters, or they would show through and muddy them.
  const float opacity = color.a * list_.Tint().a;
  const auto behind = [&](Color other) { return faded(other.WithAlpha(other.a * opacity * opacity)); };
  if (effects.shadowOffset != Vec2(0)) {
    const Color shadow = behind(effects.shadowColor.value_or(effects.outlineColor));
    PaintCoat({shadow, shadow, effects.outlineWidth, effects.shadowOffset});
  }
  if (effects.outlineWidth > 0) {
    PaintCoat({behind(effects.outlineColor), behind(effects.outlineColor), effects.outlineWidth});
  }
  PaintCoat({.top = color, .bottom = effects.bottomColor ? faded(*effects.bottomColor) : color, .takesTagColor = true});
}

void TextPainter::PaintCoat(const Coat& coat) const {
  const auto characters = layout_.Characters();
  for (const auto& character : characters.first(std::min<std::size_t>(count_, characters.size()))) {
    // Asked first, so that glyphs out of view never reach the atlas.
    const float size = character.size * layout_.Scale();
    const Rect around{character.position - size / 2, character.position + size * 1.5f};
    if (size > 0 && character.code != U' ' && list_.IsVisible(world_, around)) PaintGlyph(character, coat);
  }
}

void TextPainter::PaintGlyph(const TextLayout::Character& character, const Coat& coat) const {
  const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Find(character.glyph);
  if (!entry.texture) return;
  const float wanted = (character.glyph.weight + coat.growth / character.size) * GlyphAtlas::kTexelsPerEm;
  const float steps = std::round(std::clamp(wanted, 0.0f, kMaxGrowth) * kGrowthStepsPerTexel);
  // Without a GPU every covered pixel costs, so the quad leaves out the reach that this coat does not need.
  const float inset = kMaxGrowth - steps / kGrowthStepsPerTexel + 0.5f;
  const Rect quad{entry.bounds.min + inset, entry.bounds.max - inset};

  const auto tagged = [&](Color color) {
    if (!character.color) return color;
    return (coat.takesTagColor ? *character.color : color).WithAlpha(color.a * character.color->a);
  };
  const Vec2 origin = character.position + coat.offset * layout_.Scale();
  const auto corner = [&](Vec2 texel) {
    const Vec2 ems = texel / GlyphAtlas::kTexelsPerEm;
    return Vertex{TransformPoint(world_, Vec3(origin + ems * character.size * layout_.Scale(), 0)),
                  entry.uv.min + (texel - entry.bounds.min) / float{GlyphAtlas::kSide} + Vec2(steps, 0),
                  Lerp(tagged(coat.bottom), tagged(coat.top), ems.y / kCapitalHeight)};
  };
  list_.AddQuad({entry.texture, &GlyphMaterial()}, {corner(quad.min), corner({quad.max.x, quad.min.y}),
                                                    corner(quad.max), corner({quad.min.x, quad.max.y})});
}

}  // namespace Engine
