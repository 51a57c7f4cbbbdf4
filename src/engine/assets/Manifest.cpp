/*
 * Reads the list of bundles from XML, writes it back, and answers which bundle a name or an asset
 * path means. Both lookups go through Find, which lets the active variants decide between bundles
 * of one name, so a dependency resolves to the same variant as a direct request. The pointers that
 * the lookups return lead into `bundles` and hold only until that vector changes.
 */
#include "engine/assets/Manifest.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "engine/base/Xml.h"

namespace Engine {
namespace {

BundleInfo ReadBundle(const XmlElement& xml) {
  xml.AllowOnly({"name", "variant", "encoding", "dependencies"});
  BundleInfo bundle{.name = xml.Require("name")};
  xml.Read("variant", bundle.variant);
  xml.Read("encoding", bundle.encoding);
  xml.Read("dependencies", bundle.dependencies);
  // This has to follow the reading of the variant, which is part of the path being checked.
  if (!bundle.HasSafeName()) xml.Fail("has a name that leads out of the bundle folder");
  for (const XmlElement& asset : xml.children) bundle.assets.push_back(asset.Require("path"));
  return bundle;
}

XmlElement WriteBundle(const BundleInfo& bundle) {
  XmlElement xml{.tag = "bundle"};
  xml.Set("name", bundle.name);
  xml.Set("variant", bundle.variant);
  xml.Set("encoding", bundle.encoding);
  xml.Set("dependencies", fmt::format("{}", fmt::join(bundle.dependencies, " ")));
  for (const std::string& path : bundle.assets)
    xml.children.push_back({.tag = "asset", .attributes = {{"path", path}}});
  return xml;
}

void Collect(const Manifest& manifest, const std::vector<std::string>& names, std::set<const BundleInfo*>& seen,
             std::vector<const BundleInfo*>& ordered) {
  for (const std::string& name : names) {
    const BundleInfo* bundle = manifest.Find(name);
    if (!bundle) throw Error("the manifest has no bundle {}", name);
    // Marking a bundle before going into its dependencies ends the recursion when two bundles
    // depend on each other. For ui that needs a, which needs b, the order is b, a, ui.
    if (!seen.insert(bundle).second) continue;
    Collect(manifest, bundle->dependencies, seen, ordered);
    ordered.push_back(bundle);
  }
}

}  // namespace

bool BundleInfo::HasSafeName() const {
  const std::string path = FullName();
  // Only whole parts count: "a/../b" is refused, while "a..b" passes.
  return std::ranges::none_of(Split(path, '/'), [](std::string_view part) { return part.empty() || part == ".."; });
}

Manifest Manifest::Parse(std::string_view text, std::string_view fileName) {
  const XmlElement root = XmlElement::Parse(text, fileName);
  if (root.tag != "Manifest") root.Fail("is not a manifest");
  Manifest manifest;
  for (const XmlElement& child : root.children) manifest.bundles.push_back(ReadBundle(child));
  return manifest;
}

std::string Manifest::ToText() const {
  XmlElement root{.tag = "Manifest"};
  for (const BundleInfo& bundle : bundles) root.children.push_back(WriteBundle(bundle));
  return root.ToXml();
}

const BundleInfo* Manifest::Find(std::string_view name) const {
  for (const std::string& variant : std::views::reverse(activeVariants)) {
    for (const BundleInfo& bundle : bundles) {
      if (bundle.name == name && bundle.variant == variant) return &bundle;
    }
  }
  return nullptr;
}

const BundleInfo* Manifest::BundleOf(std::string_view assetPath) const {
  const auto matches = [&](std::string_view path) {
    // Without a dot rfind gives npos, and substr then keeps the whole path. "Sprite/ok.xml"
    // answers to itself and to "Sprite/ok".
    return path == assetPath || path.substr(0, path.rfind('.')) == assetPath;
  };
  for (const BundleInfo& bundle : bundles) {
    // Passes over a bundle whose variant is inactive or gives way to a later active one.
    if (Find(bundle.name) == &bundle && std::ranges::any_of(bundle.assets, matches)) return &bundle;
  }
  return nullptr;
}

std::vector<const BundleInfo*> Manifest::WithDependencies(const std::vector<std::string>& names) const {
  std::set<const BundleInfo*> seen;
  std::vector<const BundleInfo*> ordered;
  Collect(*this, names, seen, ordered);
  return ordered;
}

}  // namespace Engine
