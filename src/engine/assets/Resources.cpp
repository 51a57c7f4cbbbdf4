/*
 * Finds resources by path in two indexes: `supplied`, filled from memory, and `files`, filled from
 * the content folder and the overlay. FindCache asks `supplied` first, so a supplied resource
 * hides a file of the same path. The folders are scanned at the first lookup that needs them, and
 * the setters drop that index so that the next such lookup scans again.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <set>

#include "engine/assets/AssetCache.h"
#include "engine/scene/World.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Index = std::map<std::string, AssetCache, std::less<>>;

fs::path contentRoot;
fs::path overlay;
// Nothing here means not scanned yet, which differs from a scan that found no files.
std::optional<Index> files;
Index supplied;
const World::Hook kShutDown(Stage::ShutDown, &Reset);

std::string NameOf(std::string_view path) {
  return fs::path(path).filename();
}

void AddFolder(const fs::path& folder, Index& index) {
  // An unset overlay is an empty path, which is no directory, so it adds nothing.
  if (!is_directory(folder)) return;
  // In sorted order, so that of two files that differ only in their extensions the same one always wins.
  std::map<fs::path, std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
    // "resources/Json/good.json" is indexed as "Json/good"; only the last extension goes.
    if (entry.is_regular_file()) paths[entry.path()] = entry.path().lexically_relative(folder).replace_extension();
  }
  for (const auto& [file, path] : paths)
    index.insert_or_assign(path, AssetCache(AssetSource::FromFile(NameOf(path), file)));
}

/// Only what is listed here can be read, so no path can lead out of the folders.
Index& Files() {
  if (!files) {
    // Filled aside and moved in whole, so that a scan that throws leaves no half-built index
    // behind.
    Index index;
    AddFolder(ContentRoot() / "resources", index);
    AddFolder(overlay, index);
    files = std::move(index);
  }
  return *files;
}

AssetCache* FindCache(std::string_view path) {
  if (const auto found = supplied.find(path); found != supplied.end()) return &found->second;
  const auto found = Files().find(path);
  return found == Files().end() ? nullptr : &found->second;
}

}  // namespace

std::optional<AssetSource> Find(std::string_view path) {
  const AssetCache* cache = FindCache(path);
  return cache ? std::optional(cache->Source()) : std::nullopt;
}

std::shared_ptr<void> Load(const AssetKind& kind, std::string_view path) {
  AssetCache* cache = FindCache(path);
  return cache ? cache->Load(kind) : nullptr;
}

std::optional<std::string> ReadText(std::string_view path) {
  const AssetCache* cache = FindCache(path);
  if (!cache) return std::nullopt;
  std::string text = cache->Source().Bytes();
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::vector<std::string> List(std::string_view folder) {
  std::string prefix(folder);
  // With the slash, "Json" does not also match "JsonOld/a". An empty folder stays empty and
  // matches every path.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::set<std::string> paths;
  for (const Index* index : {&supplied, &Files()}) {
    // The map is sorted, so the paths with this prefix stand together from the lower bound on.
    for (auto entry = index->lower_bound(prefix); entry != index->end() && entry->first.starts_with(prefix); ++entry) {
      paths.insert(entry->first);
    }
  }
  return {paths.begin(), paths.end()};
}

const fs::path& ContentRoot() {
  if (contentRoot.empty())
    contentRoot = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zorvik";
  return contentRoot;
}

void SetContentRoot(fs::path folder) {
  contentRoot = std::move(folder);
  files.reset();
}

void SetOverlay(fs::path folder) {
  overlay = std::move(folder);
  files.reset();
}

void Supply(std::string_view path, std::string bytes) {
  supplied.insert_or_assign(std::string(path), AssetCache(AssetSource::FromBytes(NameOf(path), std::move(bytes))));
}

void Reset() {
  supplied.clear();
  files.reset();
}

}  // namespace Engine::Resources
