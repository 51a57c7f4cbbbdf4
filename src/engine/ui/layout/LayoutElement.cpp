/*
 * Replaces or limits the size that a node's content asks for. The setters, enabling and disabling
 * all go through OnFieldsChanged, which marks the node's layout as changed.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<LayoutElement> kRegistration("LayoutElement");

}  // namespace

const LayoutElement* LayoutElement::Of(const Node& node) {
  const LayoutElement* element = node.Get<LayoutElement>();
  return element && element->IsEnabled() ? element : nullptr;
}

void LayoutElement::SetIgnored(bool isIgnored) {
  isIgnored_ = isIgnored;
  OnFieldsChanged();
}

void LayoutElement::SetPreferredSize(Vec2 size) {
  preferred_ = size;
  OnFieldsChanged();
}

std::optional<float> LayoutElement::Adjust(Axis axis, std::optional<float> content) const {
  // A preferred size wins outright and skips both limits.
  if (preferred_[axis] >= 0) return preferred_[axis];
  if (content && max_[axis] >= 0) content = std::min(*content, max_[axis]);
  // The minimum comes last and so beats a smaller maximum: content 300, maximum 200 and minimum
  // 250 give 250. It also makes a size where the content has none, which a maximum alone does not.
  if (min_[axis] >= 0) content = std::max(content.value_or(0), min_[axis]);
  return content;
}

void LayoutElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("minWidth", min_.x);
  fields("minHeight", min_.y);
  fields("preferredWidth", preferred_.x);
  fields("preferredHeight", preferred_.y);
  fields("maxWidth", max_.x);
  fields("maxHeight", max_.y);
  fields("flexible", flexible_);
  fields("ignoreLayout", isIgnored_);
}

void LayoutElement::OnFieldsChanged() {
  GetNode().MarkLayoutChanged();
}

}  // namespace Engine
