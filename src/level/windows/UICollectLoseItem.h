#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Zorvik::UI {

class UIAddStepTargetItem;

/// The kinds of progress that giving a level up loses.
enum class LoseMissionItemTyoe { Collect, Rank };

/// What a player loses by giving a level up, shown on the second stage of the windows that end it.
class BaseLoseItem : public Component {
public:
  LoseMissionItemTyoe lmType = LoseMissionItemTyoe::Collect;

  virtual void DestroyItem() { GetNode().Destroy(); }
};

/// The daily-task items collected in this level: one icon with its amount for each.
class UICollectLoseItem final : public BaseLoseItem {
public:
  void Init(const OrderedMap<std::shared_ptr<Sprite>, int>& items, float size);
  const std::vector<Ref<UIAddStepTargetItem>>& Items() const { return itemList_; }

private:
  void Awake() override;

  Ref<Node> root_;
  Ref<Node> itemTemplate_;
  std::vector<Ref<UIAddStepTargetItem>> itemList_;
};

}  // namespace Zorvik::UI
