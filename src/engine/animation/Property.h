#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

class Component;
class Node;
struct Field;

/// One value of a node or component that can be animated. It remembers the value's rest: what it was before the
/// animation, or what somebody else has set since. Once its node or component is gone it does nothing.
template <class T>
class Property {
public:
  Property(Owner target, std::function<T()> get, std::function<void(const T&)> set)
      : target_(std::move(target)), get_(std::move(get)), set_(std::move(set)) {}

  const T& Rest() {
    if (!target_.IsAlive()) return rest_;
    if (const T now = get_(); now != written_) rest_ = now;
    return rest_;
  }

  void Write(const T& value) {
    if (!target_.IsAlive()) return;
    Rest();
    if (get_() != value) set_(value);
    written_ = get_();
  }

  void Restore() {
    if (written_) Write(T(Rest()));
  }

private:
  Owner target_;
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T rest_{};
  std::optional<T> written_;
};

/// A field of one component.
struct ComponentField {
  /// The first component on the node with such a field, of the class `componentName` unless that is empty.
  static std::optional<ComponentField> Find(Node& node, std::string_view field, std::string_view componentName);

  /// Empty when the field is of another type.
  template <class T>
  std::optional<Property<T>> As() const;
  /// Sets it as a template would.
  void Parse(std::string_view text) const;

  Component* component;
  std::shared_ptr<const Field> field;
};

namespace Properties {

/// The anchored position of an interface node, else the local one.
Property<Vec2> Position(Node& node);
Property<float> PositionAxis(Node& node, int axis);
Property<float> Angle(Node& node);
Property<Vec2> Scale(Node& node);
Property<Vec2> Size(Node& node);
Property<bool> Active(Node& node);
/// A field called `alpha`, or else the alpha of one called `color`.
std::optional<Property<float>> Alpha(Node& node, std::string_view componentName = {});

}  // namespace Properties
}  // namespace Engine
