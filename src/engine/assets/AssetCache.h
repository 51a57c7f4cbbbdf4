#pragma once

#include <map>
#include <memory>

#include "engine/assets/AssetSource.h"

namespace Engine {

/// One source and what has been loaded from it, for as long as anybody holds that.
class AssetCache {
public:
  explicit AssetCache(AssetSource source) : source_(std::move(source)) {}

  const AssetSource& Source() const { return source_; }
  /// An error names the asset.
  std::shared_ptr<void> Load(const AssetKind& kind);

private:
  AssetSource source_;
  std::map<const AssetKind*, std::weak_ptr<void>> loaded_;
  bool isLoading_ = false;
};

}  // namespace Engine
