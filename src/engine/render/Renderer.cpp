/*
 * Gives a renderer a material of its own once it is to be changed, and describes the fields that
 * renderers share.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace Engine {

Material& Renderer::OwnMaterial() {
  // A clone starts out sharing its original's copy.
  if (material_.use_count() != 1 || ownCopy_.lock() != material_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    // Held weakly, so that it does not raise the use count tested above.
    ownCopy_ = material_;
  }
  return *material_;
}

void Renderer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("sortingOrder", sortingOrder_);
  fields("material", material_);
}

}  // namespace Engine
