#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// What a node keeps when it moves to another parent.
enum class Keep { Local, World };

/// A named place in the scene tree. It owns its children and its components.
class Node final : public Object, public Transform {
public:
  /// With no parent it stands at the top of the tree and goes with the scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
  /// Puts a tree that was built apart into the scene, where it wakes.
  static Ref<Node> Adopt(std::unique_ptr<Node> tree, const Ref<Node>& parent = {});

  /// A node apart from the scene. Nothing on or under it wakes before it is adopted.
  explicit Node(std::string name);
  ~Node() override;

  /// Ends it and everything under it now; the memory goes at the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// A copy of the subtree named "...(Clone)". References within the subtree lead to the copies.
  Ref<Node> Clone(const Ref<Node>& parent = {}) const;
  /// Moves it to the top of the tree, where it survives scene changes.
  void MakePersistent();
  bool IsPersistent() const { return isPersistent_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;

  void SetActive(bool active);
  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }

  /// A node that was given no layer is on its parent's.
  Layer GetLayer() const;
  void SetLayer(Layer layer) { layer_ = layer; }

  /// Null at the top of the tree.
  Node* Parent() const;
  /// Makes it the last child of `parent`, unless it is a child of it already.
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::Local);
  /// True for the node itself too.
  bool IsUnder(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// A copy, so that the loop over it may move and destroy them.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// By a path such as "panel/okBtn", or by a name searched depth-first from this node on. Inactive nodes count.
  /// The `Try` forms give null quietly; the others also report the name as missing.
  Node* TryFind(std::string_view path);
  Node* TryFindDeep(std::string_view name);
  template <class T = Node>
  Ref<T> Find(std::string_view path) {
    return Found<T>(TryFind(path), path);
  }
  template <class T = Node>
  Ref<T> FindDeep(std::string_view name) {
    return Found<T>(TryFindDeep(name), name);
  }

  /// On an active node the component wakes before this returns.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);
  template <class T>
  Ref<T> GetOrAdd() {
    T* present = Get<T>();
    return present ? present : Add<T>();
  }

  /// The first component of that type on this node, on it or above it, on it or under it; null when there is none.
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParent() const;
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Visits this node and all under it, parents first. The visitor must not change the tree.
  template <class Visitor>
  void Walk(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
  }

  /// Grows whenever a node at or under this one comes, goes, is switched, reordered or resized.
  std::uint32_t LayoutRevision() const { return layoutRevision_; }
  void MarkLayoutChanged();

private:
  friend class Component;
  friend class NodeCloner;
  friend class Transform;
  friend class World;

  static Node& Resolve(const Ref<Node>& parent);
  void Attach(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void EndSubtree();
  void ReportMissing(std::string_view path, const std::type_info& type) const;

  template <class T>
  Ref<T> Found(Node* node, std::string_view path) const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::optional<Layer> layer_;
  std::uint32_t layoutRevision_ = 0;
  bool isActive_ = true;
  bool isActiveInHierarchy_ = false;
  bool isPersistent_ = false;
  bool isDying_ = false;
};

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetInParent() const {
  T* own = Get<T>();
  return own || !parent_ ? own : parent_->GetInParent<T>();
}

template <class T>
T* Node::GetInChildren() const {
  T* match = Get<T>();
  for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
    match = (*child)->template GetInChildren<T>();
  }
  return match;
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren() const {
  std::vector<Ref<T>> matches;
  const_cast<Node*>(this)->Walk([&](const Node& node) {
    for (const auto& component : node.components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }
  });
  return matches;
}

template <class T>
Ref<T> Node::Found(Node* node, std::string_view path) const {
  T* found = nullptr;
  if constexpr (std::is_same_v<T, Node>) {
    found = node;
  } else if (node) {
    found = node->Get<T>();
  }
  if (!found) ReportMissing(path, typeid(T));
  return found;
}

template <class T>
Ref<T> Component::Find(std::string_view path) const {
  return node_->Find<T>(path);
}

template <class T>
Ref<T> Component::FindDeep(std::string_view name) const {
  return node_->FindDeep<T>(name);
}

}  // namespace Engine
