#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One bundle as the manifest lists it.
struct BundleInfo {
  std::string name;
  std::string variant;
  /// The algorithm that the file is encrypted with; empty for a plain one.
  std::string encoding;
  /// The names of the bundles that its assets refer to.
  std::vector<std::string> dependencies;
  /// "Kind/name.extension".
  std::vector<std::string> assets;

  /// "name" or "name.variant", which is also its file's path in the bundle folder.
  std::string FullName() const { return variant.empty() ? name : name + "." + variant; }
  /// That path stays inside the folder: it is not absolute and has no "..".
  bool HasSafeName() const;
  bool IsEncrypted() const { return !encoding.empty(); }
};

/// The list of the game's bundles.
///
///     <Manifest><bundle name="ui" variant="hd" dependencies="a b"><asset path="Sprite/ok.xml"/></bundle></Manifest>
struct Manifest {
  /// Where the game's own is among the resources.
  static constexpr std::string_view kResourcePath = "Assets/manifest";

  /// Throws an `Error` that names `fileName` and the line.
  static Manifest Parse(std::string_view text, std::string_view fileName = kResourcePath);
  std::string ToText() const;

  /// The bundle of that name in the last of the active variants that has one; null when none has.
  const BundleInfo* Find(std::string_view name) const;
  /// The active bundle that holds an asset, given by its path with or without the extension; null when none does.
  const BundleInfo* BundleOf(std::string_view assetPath) const;
  /// The named bundles and all that they depend on, each once, dependencies first. Throws on an unknown name.
  std::vector<const BundleInfo*> WithDependencies(const std::vector<std::string>& names) const;

  std::vector<BundleInfo> bundles;
  std::vector<std::string> activeVariants = {""};
};

}  // namespace Engine
