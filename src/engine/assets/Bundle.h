#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetSource.h"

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
  struct Slot {
    AssetSource source;
    std::map<const AssetKind*, std::weak_ptr<void>> loaded;
    bool isLoading = false;
  };
  using Slots = std::map<std::string, Slot, std::less<>>;

  Slot* FindSlot(std::string_view kind, std::string_view name);

  std::string name_;
  std::map<std::string, Slots, std::less<>> kinds_;
};

}  // namespace Engine
