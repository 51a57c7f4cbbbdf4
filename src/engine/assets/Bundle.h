#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetCache.h"

namespace Engine {

/// A zip file of assets, each stored as "Kind/name.extension". It is open, and searched by `Assets`, for as long as
/// somebody holds it; assets that were loaded from it outlive it.
class Bundle {
public:
  struct Entry {
    std::string kind;
    AssetSource source;
  };

  /// These throw an `Error` on a missing or damaged file. `BundleRequest` is their asynchronous form.
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<Bundle> FromBytes(std::string name, std::string bytes);

  /// Those that somebody holds, in the order of opening.
  static std::vector<std::shared_ptr<Bundle>> AllOpen();

  /// An empty bundle that `Assets` does not search.
  explicit Bundle(std::string name) : name_(std::move(name)) {}

  /// The name given with its bytes, or else its file's path.
  const std::string& Name() const { return name_; }

  /// Null when absent.
  template <Asset T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), name));
  }
  std::shared_ptr<void> Load(const AssetKind& kind, std::string_view name);

  bool Has(std::string_view kind, std::string_view name) const;
  /// Sorted by kind and name.
  std::vector<Entry> Entries() const;
  /// Replaces an asset of the same kind and name.
  void Add(std::string_view kind, AssetSource source);

private:
  std::string name_;
  /// By "Kind/name".
  std::map<std::string, AssetCache> assets_;
};

}  // namespace Engine
