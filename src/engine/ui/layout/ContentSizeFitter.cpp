/*
 * Sets a node's size to what its content prefers, on the axes that are switched on, when the
 * layout pass asks it to resize itself.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<ContentSizeFitter> kRegistration("ContentSizeFitter");

}  // namespace

void ContentSizeFitter::SetFit(bool fitsWidth, bool fitsHeight) {
  fitsWidth_ = fitsWidth;
  fitsHeight_ = fitsHeight;
  MarkChanged();
}

void ContentSizeFitter::Describe(Fields& fields) {
  LayoutController::Describe(fields);
  fields("fitWidth", fitsWidth_);
  fields("fitHeight", fitsHeight_);
}

void ContentSizeFitter::ResizeSelf(Axis axis) {
  if (!Fits(axis)) return;
  // When nothing on the node states a preferred size, its present size stays.
  if (const auto size = Layout::PreferredSize(GetNode(), axis)) SetSizeAlong(GetNode(), axis, *size);
}

}  // namespace Engine
