#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Ref.h"

namespace Engine {

class Component;
class Fields;
class Node;
struct XmlElement;

using ComponentFactory = std::unique_ptr<Component> (*)();

/// A piece of behaviour on a node. It is made by `Node::Add` or by a template, and needs a default constructor.
///
/// It wakes when its node is first active in the scene, after the components under that node, and starts before its
/// first update. It is updated while it is enabled and its node is active.
class Component : public Object {
public:
  Node& GetNode() const { return *node_; }
  /// Switches its node.
  void SetActive(bool active);

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled_; }
  bool IsActiveAndEnabled() const { return isRunning_; }

  /// Removes this component alone.
  void Destroy();

  /// As its node's `Find` and `FindDeep`.
  template <class T = Node>
  Ref<T> Find(std::string_view path) const;
  template <class T = Node>
  Ref<T> FindDeep(std::string_view name) const;

  /// Lists, once, the fields that templates set, clones copy and clips animate: `fields("speed", speed_);`
  /// An override calls its base first.
  virtual void Describe(Fields& fields);
  /// Called after a template, a clone or a clip has written fields.
  virtual void OnFieldsChanged() {}

protected:
  /// Reads the children with lower-case tags of its template element, after the fields are set; for a clone too.
  virtual void LoadData(const XmlElement& element);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}

private:
  friend class Node;
  friend class NodeCloner;
  friend class TemplateBuilder;
  friend class World;

  enum Tick : std::uint8_t { kStartTick = 1, kFixedTick = 2, kUpdateTick = 4, kLateTick = 8 };

  // A component that does not override one of these takes itself off that list at the first call.
  virtual void FixedUpdate() { wantedTicks_ &= ~kFixedTick; }
  virtual void Update() { wantedTicks_ &= ~kUpdateTick; }
  virtual void LateUpdate() { wantedTicks_ &= ~kLateTick; }

  void RunStart();
  void RefreshState();
  void Finish();

  Node* node_ = nullptr;
  ComponentFactory factory_ = nullptr;
  std::shared_ptr<const XmlElement> source_;
  std::uint8_t wantedTicks_ = kStartTick | kFixedTick | kUpdateTick | kLateTick;
  std::uint8_t listedTicks_ = 0;
  bool isEnabled_ = true;
  bool isAwake_ = false;
  bool isRunning_ = false;
  bool isDying_ = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

void RegisterComponentTag(std::string_view tag, ComponentFactory factory);

/// Makes a component a tag of templates. In its source file: `const RegisterComponent<Image> kRegistration("Image");`
template <class T>
struct RegisterComponent {
  explicit RegisterComponent(std::string_view tag) { RegisterComponentTag(tag, &MakeComponent<T>); }
};

}  // namespace Engine
