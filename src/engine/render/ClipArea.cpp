/*
 * Registers the component under its name and describes the rectangle as its two corners.
 */
#include "engine/render/ClipArea.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<ClipArea> kRegistration("ClipArea");

}  // namespace

void ClipArea::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("min", area_.min);
  fields("max", area_.max);
}

}  // namespace Engine
