/*
 * Copies a node with its components and children in passes over the whole tree: first the nodes
 * and components, then the fields, then the loading of data. CopyTree fills the map and the list
 * of pairs that the later passes work from. Node::Clone puts the finished copy under its parent
 * only after all of them.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Copies the whole tree before any field, so that references can be led to the copies.
class NodeCloner {
public:
  std::unique_ptr<Node> Clone(const Node& original) {
    auto copy = std::make_unique<Node>(original.Name() + "(Clone)");
    CopyTree(original, *copy);
    for (const auto& [from, to] : components_) CopyFields(*from, *to);
    // A separate loop, so that LoadData and OnFieldsChanged find the fields of every copied
    // component already set.
    for (const auto& [from, to] : components_) {
      if (to->source_) to->LoadData(*to->source_);
      to->OnFieldsChanged();
    }
    return copy;
  }

private:
  void CopyTree(const Node& from, Node& to) {
    copies_[&from] = &to;
    to.CopyTransform(from);
    to.layer_ = from.layer_;
    to.isActive_ = from.isActive_;
    for (const auto& component : from.components_) {
      Component& copy = to.Add(component->factory_);
      copy.source_ = component->source_;
      copies_[component.get()] = &copy;
      components_.emplace_back(component.get(), &copy);
    }
    for (const auto& child : from.children_) CopyTree(*child, *Node::Create(child->Name(), to));
  }

  void CopyFields(Component& from, Component& to) const {
    const Fields sources(from);
    const Fields targets(to);
    for (std::size_t i = 0; i < sources.All().size(); ++i) {
      // Pairing by index needs both components to list the same fields in the same order, which
      // holds as both come from one factory.
      const Field& target = targets.All().at(i);
      target.copy(sources.All()[i].address, target.address, copies_);
    }
  }

  CloneMap copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
  return Adopt(NodeCloner().Clone(*this), parent);
}

}  // namespace Engine
