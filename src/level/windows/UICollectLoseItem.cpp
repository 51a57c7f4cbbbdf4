/*
 * Builds one item for each sprite and amount by cloning a template that Awake finds and hides, so
 * Awake must run before Init.
 */
#include "level/windows/UICollectLoseItem.h"

#include "level/windows/UIAddStepTargetItem.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UICollectLoseItem> kRegistration("UICollectLoseItem");

}  // namespace

void UICollectLoseItem::Awake() {
  lmType = LoseMissionItemTyoe::Collect;
  root_ = FindDeep("Root");
  itemTemplate_ = FindDeep("itemTemplate");
  itemTemplate_->SetActive(false);
}

void UICollectLoseItem::Init(const OrderedMap<std::shared_ptr<Sprite>, int>& items, float size) {
  itemList_.clear();
  for (const auto& [sprite, amount] : items) {
    const Ref<Node> node = itemTemplate_->Clone(root_);
    // The template is hidden, so a clone taken from it has to be switched on.
    node->SetActive(true);
    const Ref<UIAddStepTargetItem> item = node->Get<UIAddStepTargetItem>();
    item->Init(sprite, amount, size, false);
    itemList_.push_back(item);
  }
}

}  // namespace Zorvik::UI
