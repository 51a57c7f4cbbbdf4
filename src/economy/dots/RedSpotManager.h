#pragma once

#include <map>

#include "core/singleton/Singleton.h"
#include "economy/dots/RedSpotItem.h"

namespace Zorvik {

/// The tree of notification dots. Their counts are never saved; those who set them do so again at every start.
class RedSpotManager final : public Singleton<RedSpotManager> {
public:
  /// Builds the tree, once.
  void Init();
  RedSpotItem& Get(RedSpotKey key);
  void Dispose() { dict_.clear(); }

private:
  std::map<RedSpotKey, RedSpotItem> dict_;
};

}  // namespace Zorvik
