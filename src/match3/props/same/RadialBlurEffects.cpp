/*
 * Draws a full-screen shader pass over the camera's picture, steered by four public fields. The
 * material is made at the first render and dropped on disabling, so each time it is switched on
 * again it builds a new one.
 */
#include "match3/props/same/RadialBlurEffects.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterComponent<RadialBlurEffects> kRegistration("RadialBlurEffects");

}  // namespace

void RadialBlurEffects::PlayAnim() {
  SetEnabled(true);
  // On a node without an animator the effect still runs, with the fields as they stand.
  if (Animator* animator = GetNode().Get<Animator>()) animator->Play("RadialBlur_Animation");
}

void RadialBlurEffects::OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) {
  // A material without a shader copies the picture as it is.
  if (!material_) material_.emplace(Assets::Get<Shader>("Tessk/RadialBlur"));
  // The values are sent anew at each render, because the animation may have changed the fields
  // since the last one.
  material_->SetFloat("_IterationNumber", IterationNumber);
  material_->SetFloat("_Value", Intensity);
  material_->SetFloat("_Value2", OffsetX);
  material_->SetFloat("_Value3", OffsetY);
  material_->SetVector("_ScreenResolution", {source->Width(), source->Height(), 0, 0});
  Graphics::Blit(*source, destination, &*material_);
}

void RadialBlurEffects::Describe(Fields& fields) {
  PostEffect::Describe(fields);
  fields("IterationNumber", IterationNumber);
  fields("Intensity", Intensity);
  fields("OffsetX", OffsetX);
  fields("OffsetY", OffsetY);
}

}  // namespace Zorvik::Match3Core
