/*
 * Shifts the main texture of the node's renderer a little on each Update. The offset is kept in
 * the material alone, so an axis that is switched off stays where it is; without a renderer
 * nothing happens.
 */
#include "match3/props/effects/UVMove.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Zorvik::Effect {
namespace {

const RegisterComponent<UVMove> kRegistration("UVMove");

constexpr std::string_view kMainTexture = "_MainTex";
constexpr float kLowest = 0;
constexpr float kHighest = 2;
constexpr float kRestart = 1;

float Scroll(float offset, float speed) {
  // Tests the offset already set, so one value past the limit is shown first: 2.01 goes back to
  // exactly 1, without the excess.
  return offset > kHighest || offset < kLowest ? kRestart : offset + speed;
}

}  // namespace

void UVMove::Start() {
  render_ = GetNode().Get<Renderer>();
}

void UVMove::Update() {
  if (!Run || !render_) return;
  Material& mat = render_->OwnMaterial();
  Vec2 offset = mat.GetTextureOffset(kMainTexture);
  if (horizontal) offset.x = Scroll(offset.x, horizontalSpeed);
  if (vertical) offset.y = Scroll(offset.y, verticalSpeed);
  mat.SetTextureOffset(kMainTexture, offset);
}

void UVMove::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Run", Run);
  fields("horizontal", horizontal);
  fields("horizontalSpeed", horizontalSpeed);
  fields("vertical", vertical);
  fields("verticalSpeed", verticalSpeed);
}

}  // namespace Zorvik::Effect
