/*
 * Reads ranges from text and names every particle setting to Fields, so a new setting needs a line
 * in Describe as well.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace Engine {

void ParseValue(std::string_view text, FloatRange& range) {
  constexpr std::string_view kDots = "..";
  const std::size_t dots = text.find(kDots);
  // Without dots the position is npos, and substr then takes the whole text. A single dot does not
  // split, so "1.5" stays one number.
  ParseValue(Trim(text.substr(0, dots)), range.min);
  // Set before the second half is looked at, so "3" gives 3 to 3, while "2..5" goes on to replace
  // the maximum with 5.
  range.max = range.min;
  if (dots != std::string_view::npos) ParseValue(Trim(text.substr(dots + kDots.size())), range.max);
}

void ParticleSettings::Describe(Fields& fields) {
  fields("burst", burst);
  fields("rate", rate);
  fields("spacing", spacing);
  fields("duration", duration);
  fields("delay", delay);
  fields("loop", loop);
  fields("prewarm", prewarm);
  fields("limit", limit);

  fields("shape", shape);
  fields("area", area);
  fields("space", space);
  fields("life", life);
  fields("speed", speed);
  fields("direction", direction);
  fields("spread", spread);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("orbit", orbit);
  fields("sway", sway);
  fields("swayPeriod", swayPeriod);

  fields("sprites", sprites);
  fields("flipbook", flipbook);
  fields("blend", blend);
  fields("colors", colors);
  fields("width", width);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("tumble", tumble);
  fields("align", align);
  fields("stretch", stretch);
  fields("scaleOverLife", scaleOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("colorOverLife", colorOverLife);
}

}  // namespace Engine
