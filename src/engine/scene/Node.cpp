/*
 * Keeps the scene tree: ownership, order, activity, lookup and destruction. Nodes enter and leave
 * a parent's list through `Attach` and `Detach`, which also raise the layout revisions above them.
 * Changes of activity are first spread over the subtree as flags and then passed to the
 * components. The root is an ordinary node internally, but `Parent` hides it.
 */
#include "engine/scene/Node.h"

#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/scene/World.h"

namespace Engine {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  return Adopt(std::make_unique<Node>(std::move(name)), parent);
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> tree, const Ref<Node>& parent) {
  Node& node = *tree;
  Node& newParent = Resolve(parent);
  newParent.Attach(std::move(tree));
  // Under a dying parent the tree ends at once, without waking.
  newParent.isDying_ ? node.Destroy() : node.RefreshActivity();
  return node;
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

void Node::Destroy() {
  if (isDying_) return;
  // A node that was never in the scene belongs to whoever built it.
  if (parent_) World::FreeAtEndOfFrame(Detach());
  std::vector<Component*> components;
  Walk([&](Node& node) {
    node.isDying_ = true;
    node.isActiveInHierarchy_ = false;
    for (const auto& component : node.components_) components.push_back(component.get());
  });
  // By now the whole subtree is marked as dying, so handlers see one consistent state. The plain
  // pointers hold because `Component::Destroy` does nothing on a dying node.
  for (Component* component : components) component->Finish();
  EndSubtree();
}

void Node::DestroyChildren() {
  for (const Ref<Node>& child : Children()) child->Destroy();
}

void Node::MakePersistent() {
  isPersistent_ = true;
  SetParent({}, Keep::World);
}

std::string Node::Path() const {
  return Parent() ? Parent()->Path() + '/' + name_ : name_;
}

void Node::SetActive(bool active) {
  if (std::exchange(isActive_, active) == active) return;
  MarkLayoutChanged();
  RefreshActivity();
}

Layer Node::GetLayer() const {
  if (layer_) return *layer_;
  return parent_ ? parent_->GetLayer() : Layer::Default;
}

Node* Node::Parent() const {
  return parent_ == &World::Root() ? nullptr : parent_;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  Node& newParent = Resolve(parent);
  if (isDying_ || parent_ == &newParent) return;
  // A node counts as under itself, so this also refuses moving it into itself, which would make a
  // cycle of owners. The root and nodes apart from the scene have no parent and cannot move
  // either.
  if (!parent_ || newParent.IsUnder(*this)) throw Error("{} cannot move under {}", Path(), newParent.Path());

  // World values have to be read while the old parent still applies.
  const Vec3 position = Position();
  const Vec3 rotation = keep == Keep::World ? Rotation() : Vec3(0);
  const Vec3 scale = WorldScale();
  newParent.Attach(Detach());
  if (keep == Keep::World) {
    const Vec3 above = newParent.WorldScale();
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If any axis above is zero,
    // the local scale stays as it was.
    if (above.x != 0 && above.y != 0 && above.z != 0) SetLocalScale(scale / above);
    SetRotation(rotation);
    SetPosition(position);
  }
  newParent.isDying_ ? Destroy() : RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_ || isDying_) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = Detach();
  // The index counts without this node, which is already out. Among A, B, C, moving A to 2 gives
  // B, C, A, and so does 3, which is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

// Takes one step and recurses: "panel/okBtn" looks for "panel" here, then "okBtn" under it. Empty
// steps stay in place, and ".." at the top of the tree gives null.
Node* Node::TryFind(std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto onward = [&](Node* node) {
    return node && slash != std::string_view::npos ? node->TryFind(path.substr(slash + 1)) : node;
  };
  if (step.empty() || step == ".") return onward(this);
  if (step == "..") return onward(Parent());
  for (const auto& child : children_) {
    // Only the first child of that name is followed; if the rest of the path fails there, later
    // namesakes are not tried.
    if (child->name_ == step) return onward(child.get());
  }
  return nullptr;
}

Node* Node::TryFindDeep(std::string_view name) {
  if (name_ == name) return this;
  // An early child's whole subtree comes before the next child, so a deep match can beat a direct
  // child.
  for (const auto& child : children_) {
    if (Node* found = child->TryFindDeep(name)) return found;
  }
  return nullptr;
}

Component& Node::Add(ComponentFactory factory) {
  Component& component = *components_.emplace_back(factory());
  // Set after the factory has run, so a component's constructor has no node yet.
  component.node_ = this;
  component.factory_ = factory;
  MarkLayoutChanged();
  isDying_ ? component.End() : component.RefreshState();
  return component;
}

void Node::MarkLayoutChanged() {
  for (Node* node = this; node; node = node->parent_) ++node->layoutRevision_;
}

Node& Node::Resolve(const Ref<Node>& parent) {
  return parent == Ref<Node>() ? World::Root() : *parent;
}

void Node::Attach(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->InvalidateRect();
  children_.push_back(std::move(child));
  MarkLayoutChanged();
}

// The parent stays known: a destroyed node can still say where it was, and its parent is never freed before it.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_->MarkLayoutChanged();
  return self;
}

// All flags are settled before any component hears of it, so that their handlers may change the tree again.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) component->RefreshState();
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = isActive_ && !isDying_ && parent_ && parent_->isActiveInHierarchy_;
  // If this node's state is unchanged, nothing below can differ either, so switching a node under
  // an inactive parent stops here.
  if (std::exchange(isActiveInHierarchy_, active) == active) return;
  // Children go first, so components below wake before those of this node.
  for (const auto& child : children_) child->SpreadActivity(affected);
  for (const auto& component : components_) affected.emplace_back(*component);
}

// Called after the last `Finish`, so no `OnDestroy` meets a node or component of this subtree that
// has already ended.
void Node::EndSubtree() {
  Walk([](Node& node) {
    node.End();
    for (const auto& component : node.components_) component->End();
  });
}

void Node::ReportMissing(std::string_view path, const std::type_info& type) const {
  Diagnostics::ReportMissing(TypeName(type), fmt::format("{} under {}", path, Path()));
}

}  // namespace Engine
