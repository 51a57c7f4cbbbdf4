/*
 * Builds trees of nodes and components from XML elements, with component types looked up by tag in
 * a shared table. TemplateBuilder makes all nodes and components first, then sets fields, then
 * loads data, each over the whole tree. Template holds the parsed root and either returns the bare
 * tree or places it in the scene. Errors in the data surface as exceptions before the tree is
 * adopted.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/base/Xml.h"
#include "engine/scene/Fields.h"
#include "engine/scene/NodeAttributes.h"

namespace Engine {
namespace {

constexpr std::string_view kPlainNodeTag = "Node";

// Made on first use, so that tags can be registered while static objects are still being
// constructed.
StringMap<ComponentFactory>& Factories() {
  static StringMap<ComponentFactory> factories;
  return factories;
}

}  // namespace

/// Builds the whole tree before setting any field, so that a reference may name a node further down the file.
class TemplateBuilder {
public:
  explicit TemplateBuilder(std::shared_ptr<const XmlElement> root) : root_(std::move(root)) {}

  std::unique_ptr<Node> Build() {
    auto tree = std::make_unique<Node>(root_->Require("name"));
    BuildNode(*root_, *tree);
    for (Component* component : components_) SetFields(*component);
    for (Component* component : components_) {
      component->LoadData(*component->source_);
      component->OnFieldsChanged();
    }
    return tree;
  }

private:
  // A named element is a node, and a tag other than "Node" also names its first component. Among
  // its children, lower-case tags are left to the component, named ones become child nodes and the
  // rest become further components of this node.
  void BuildNode(const XmlElement& element, Node& node) {
    // Must come before the children are built, as they look at whether this node has a rectangle.
    ApplyNodeAttributes(element, node);
    if (element.tag == kPlainNodeTag) {
      RequireOnlyNodeAttributes(element);
    } else {
      AddComponent(element, node);
    }
    for (const XmlElement& child : element.children) {
      if (IsComponentData(child)) continue;
      if (const std::string* name = child.Find("name")) {
        BuildNode(child, *Node::Create(*name, node));
      } else {
        RequireOnlyData(child);
        AddComponent(child, node);
      }
    }
  }

  void AddComponent(const XmlElement& element, Node& node) {
    const auto factory = Factories().find(element.tag);
    // Fail must not return here, as the factory is used next.
    if (factory == Factories().end()) element.Fail("is no component, or is a node without a name");
    Component& component = node.Add(factory->second);
    // Points at the element but shares ownership of the whole tree, so the element stays valid
    // without the template.
    component.source_ = {root_, &element};
    components_.push_back(&component);
  }

  static void SetFields(Component& component) {
    const XmlElement& element = *component.source_;
    const bool isNode = element.Has("name");
    const Fields fields(component);
    for (const auto& [name, text] : element.attributes) {
      // Already applied by BuildNode. An element without a name is a component only, so there even
      // "size" or "pos" goes to a field.
      if (isNode && IsNodeAttribute(name)) continue;
      const Field* field = fields.Find(name);
      if (!field) element.Fail(fmt::format("has no field {}", name));
      try {
        field->parse(text, field->address, component.GetNode());
      } catch (const Error& error) {
        element.Fail(fmt::format("{}: {}", name, error.what()));
      }
    }
  }

  static void RequireOnlyNodeAttributes(const XmlElement& element) {
    for (const auto& attribute : element.attributes) {
      if (!IsNodeAttribute(attribute.name)) element.Fail(fmt::format("has no attribute {}", attribute.name));
    }
  }

  // BuildNode does not go down into a component's element, so a node in there would otherwise
  // vanish silently.
  static void RequireOnlyData(const XmlElement& element) {
    if (!std::ranges::all_of(element.children, IsComponentData)) element.Fail("needs a name to hold other nodes");
  }

  std::shared_ptr<const XmlElement> root_;
  std::vector<Component*> components_;
};

void RegisterComponentTag(std::string_view tag, ComponentFactory factory) {
  if (!Factories().emplace(tag, factory).second) throw Error("two components have the tag {}", tag);
}

// The tag must not be empty.
bool IsComponentData(const XmlElement& element) {
  return element.tag.front() >= 'a' && element.tag.front() <= 'z';
}

std::shared_ptr<Template> Template::Load(const AssetSource& source) {
  return std::make_shared<Template>(source.Xml());
}

// The name is read from root_, which must therefore stay declared before name_.
Template::Template(XmlElement root)
    : root_(std::make_shared<const XmlElement>(std::move(root))), name_(root_->Require("name")) {}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
  std::unique_ptr<Node> tree = Build();
  tree->SetName(name_ + "(Clone)");
  return Node::Adopt(std::move(tree), parent);
}

std::unique_ptr<Node> Template::Build() const {
  return TemplateBuilder(root_).Build();
}

}  // namespace Engine
