#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "economy/items/Item.h"
#include "economy/items/ItemChangeReason.h"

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
  void AddItemCount(int itemId, int num, ItemChangeReason reason, bool isBuy, bool isUpdateView);
  void SetItemCount(int itemId, int count);
  int GetItemCount(Item item) const;
};

}  // namespace Zorvik
