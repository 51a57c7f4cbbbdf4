#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace Engine {

class AssetSource;
class Node;
struct XmlElement;

/// A tree of nodes and components as data; see docs/content.md.
class Template {
public:
  static constexpr std::string_view kAssetKind = "Template";
  static std::shared_ptr<Template> Load(const AssetSource& source);

  explicit Template(XmlElement root);

  const std::string& Name() const { return name_; }
  /// The tree as data, with its styles and parts in place.
  const XmlElement& Root() const { return *root_; }

  /// A new tree named "...(Clone)", woken under `parent`. Throws an `Error` with the place of what is wrong.
  Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
  /// The same tree under its plain name, apart from the scene and not woken.
  std::unique_ptr<Node> Build() const;

private:
  std::shared_ptr<const XmlElement> root_;
  std::string name_;
};

/// True for a child element that is neither a node nor a component: its tag starts with a lower-case letter.
bool IsComponentData(const XmlElement& element);

}  // namespace Engine
