#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct AllItemServerData {
  static constexpr ServerDataType kType = ServerDataType::item;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class ItemManager final : public Singleton<ItemManager> {
public:
  void Init();
  void LoadServerData();
  void SaveServerData();
  void FirstLoginHandle();
  /// The first-run items once more, for no reason that is tracked.
  void GrantDebugStartItems();
};

}  // namespace Zorvik
