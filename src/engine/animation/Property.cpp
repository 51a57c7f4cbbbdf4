/*
 * Supplies the getters and setters behind each `Property`, for nodes and for component fields
 * found by name. They capture plain references to a node, a component or its storage, and rely on
 * the `Owner` in the `Property` to keep them from being called once the target is gone. Field
 * writes also notify the component, which a bare store would not do.
 */
#include "engine/animation/Property.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

template <class T>
Property<T> PropertyAt(Component& component, T& storage) {
  return {component, [&storage] { return storage; },
          [&component, &storage](const T& value) {
            storage = value;
            component.OnFieldsChanged();
          }};
}

Vec2 PositionOf(Node& node) {
  return node.HasRect() ? node.Rect().AnchoredPosition() : Vec2(node.LocalPosition());
}

void MoveTo(Node& node, Vec2 position) {
  node.HasRect() ? node.Rect().SetAnchoredPosition(position) : node.SetLocalPosition(position);
}

}  // namespace

std::optional<ComponentField> ComponentField::Find(Node& node, std::string_view field, std::string_view componentName) {
  for (const auto& owned : node.Components()) {
    Component& component = *owned;
    if (!componentName.empty() && TypeName(typeid(component)) != componentName) continue;
    const Fields fields(component);
    // `found` belongs to the local `fields`, so the result carries its own copy of the
    // description.
    if (const Field* found = fields.Find(field)) return ComponentField{&component, std::make_shared<Field>(*found)};
  }
  return std::nullopt;
}

template <class T>
std::optional<Property<T>> ComponentField::As() const {
  T* storage = field->As<T>();
  return storage ? std::optional(PropertyAt(*component, *storage)) : std::nullopt;
}

// The template is defined in this file, so each type used elsewhere has to be listed here; another
// one would fail to link.
template std::optional<Property<int>> ComponentField::As() const;
template std::optional<Property<float>> ComponentField::As() const;
template std::optional<Property<Vec2>> ComponentField::As() const;
template std::optional<Property<Vec3>> ComponentField::As() const;
template std::optional<Property<Color>> ComponentField::As() const;

void ComponentField::Parse(std::string_view text) const {
  // Goes through `SetEnabled` instead of the field's address, so the component is switched by its
  // own method.
  if (field->name == "enabled") {
    bool enabled = false;
    ParseValue(text, enabled);
    component->SetEnabled(enabled);
  } else {
    field->parse(text, field->address, component->GetNode());
    component->OnFieldsChanged();
  }
}

Property<Vec2> Properties::Position(Node& node) {
  return {node, [&node] { return PositionOf(node); }, [&node](Vec2 position) { MoveTo(node, position); }};
}

// Reads the whole position again before each write and changes one axis, so separate tracks for x
// and y can run together. With the node at (3, 5), writing 8 to axis 0 gives (8, 5).
Property<float> Properties::PositionAxis(Node& node, int axis) {
  return {node, [&node, axis] { return PositionOf(node)[axis]; },
          [&node, axis](float value) {
            Vec2 position = PositionOf(node);
            position[axis] = value;
            MoveTo(node, position);
          }};
}

Property<float> Properties::Angle(Node& node) {
  // Only z is animated; the rotation about x and y is read back and kept.
  return {node, [&node] { return node.LocalRotation().z; },
          [&node](float angle) { node.SetLocalRotation(Vec3(Vec2(node.LocalRotation()), angle)); }};
}

Property<Vec2> Properties::Scale(Node& node) {
  // The z scale is kept as it is at the time of the write.
  return {node, [&node] { return Vec2(node.LocalScale()); },
          [&node](Vec2 scale) { node.SetLocalScale(Vec3(scale, node.LocalScale().z)); }};
}

Property<Vec2> Properties::Size(Node& node) {
  return {node, [&node] { return node.Rect().Size(); }, [&node](Vec2 size) { node.Rect().SetSize(size); }};
}

Property<bool> Properties::Active(Node& node) {
  return {node, [&node] { return node.IsActive(); }, [&node](bool active) { node.SetActive(active); }};
}

std::optional<Property<float>> Properties::Alpha(Node& node, std::string_view componentName) {
  // A field named `alpha` settles the matter: if it is not a float the result is empty, and
  // `color` is not tried.
  if (const auto alpha = ComponentField::Find(node, "alpha", componentName)) return alpha->As<float>();
  const auto found = ComponentField::Find(node, "color", componentName);
  Color* color = found ? found->field->As<Color>() : nullptr;
  // Refers to the alpha inside the component's own colour, so red, green and blue stay free for
  // other code or another track to change.
  return color ? std::optional(PropertyAt(*found->component, color->a)) : std::nullopt;
}

}  // namespace Engine
