/*
 * Collects bundle entries and resources in sorted maps, then brings a folder in line with them.
 * Names are claimed as things are added, so a clash is reported with both places before anything
 * is written. Write has to come last, since it deletes whatever was not collected.
 */
#include "pack/Output.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

#include "engine/assets/Manifest.h"
#include "pack/BundleWriter.h"

namespace Pack {
namespace {

/// Templates may refer to all of these; materials and animations to those before them.
constexpr std::array<std::string_view, 5> kSharedBundles = {"ui/sprites/items", "ui/sprites/webp", "spriteatlas",
                                                            "material", "animation"};

// The order of kSharedBundles matters: "material" gets the three bundles before it, and
// "animation" gets those and "material".
std::span<const std::string_view> DependenciesOf(std::string_view bundle) {
  if (bundle.starts_with("templates/")) return kSharedBundles;
  if (bundle != "material" && bundle != "animation") return {};
  return {kSharedBundles.begin(), std::ranges::find(kSharedBundles, bundle)};
}

void WriteIfChanged(const Path& file, std::string_view bytes) {
  if (!exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

}  // namespace

// Claims span the bundles and ignore the extension, so a.json and a.txt in one resource folder
// clash.
void Output::Claim(Path name, std::string_view place) {
  const auto [claim, isNew] = places_.emplace(name.replace_extension(), place);
  if (!isNew) throw Error("{}: {} is already defined at {}", place, name.string(), claim->second);
}

void Output::AddAsset(std::string_view bundle, std::string_view kind, const XmlElement& xml) {
  AddAsset(bundle, fmt::format("{}/{}.xml", kind, xml.Require("name")), xml.ToXml(), xml.place);
}

void Output::AddAsset(std::string_view bundle, const Path& entry, Content content, std::string_view place) {
  Claim(entry, place);
  AddCopy(bundle, entry, std::move(content));
}

// Makes no claim, so a second copy under the same name in the same bundle replaces the first.
void Output::AddCopy(std::string_view bundle, const Path& entry, Content content) {
  bundles_[std::string(bundle)][entry] = std::move(content);
}

void Output::AddResource(const Path& path, const Path& file, std::string_view place) {
  // The prefix keeps resources from clashing with bundle entries.
  Claim("resources" / path, place);
  resources_[path] = file;
}

std::string Output::ManifestText() const {
  Engine::Manifest manifest;
  for (const auto& [name, entries] : bundles_) {
    if (name == kBuiltinBundle) continue;
    Engine::BundleInfo& info = manifest.bundles.emplace_back(Engine::BundleInfo{.name = name});
    for (const std::string_view dependency : DependenciesOf(name)) {
      // A dependency is listed only if this build has made that bundle.
      if (bundles_.contains(std::string(dependency))) info.dependencies.emplace_back(dependency);
    }
    for (const auto& entry : entries) info.assets.push_back(entry.first);
  }
  return manifest.ToText();
}

void Output::Write(const Path& folder, Work& work) const {
  std::set<Path> wanted;
  const auto want = [&](const Path& file) -> const Path& { return *wanted.insert(file).first; };
  // The file counts as wanted before it is written, so when writing fails, the clean-up below
  // leaves an earlier file in place.
  for (const auto& [name, entries] : bundles_) work.Try([&] { WriteBundle(want(folder / "bundles" / name), entries); });
  for (const auto& [path, file] : resources_) {
    work.Try([&] { WriteIfChanged(want(folder / "resources" / path), ReadFile(file)); });
  }
  // The slashes bind before +=, so the extension is added to the whole path.
  WriteIfChanged(want(folder / "resources" / Engine::Manifest::kResourcePath += ".xml"), ManifestText());

  for (const char* part : {"bundles", "resources"}) {
    for (const Path& file : ListFiles(folder / part)) {
      if (!wanted.contains(file)) remove(file);
    }
  }
}

}  // namespace Pack
