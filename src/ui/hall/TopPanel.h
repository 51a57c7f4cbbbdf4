#pragma once

#include "core/Prelude.h"
#include "economy/items/Item.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// The diamond and ticket counters, kept current from the bus, with the ways to the shop and the ticket window.
class TopPanel final : public Component {
public:
  void Init();
  /// For the diamonds or the tickets; other items are ignored.
  void SetBtnVisible(Item item, bool isVisible);
  /// The icon where a flying reward of that item lands; the origin for other items.
  Vec3 GetItemPosByItemId(int itemId) const;
  void Dispose();
  void DisposeCountTween() { mCountTween_.Kill(); }

  void Describe(Fields& fields) override;

private:
  void OnDestroy() override;

  Ref<Text> diamondText_;
  Ref<Text> ticketText_;
  Ref<Node> diamondBtn_;
  Ref<Node> ticketBtn_;
  Ref<Node> diamondObj_;
  Ref<Node> ticketObj_;
  Ref<Node> diamonIcon_;
  Ref<Node> ticketIcon_;
  Subscription eventDiamondChange_;
  Subscription eventTicketChange_;
  int lastDiamondNum_ = 0;
  Tween mCountTween_;
};

}  // namespace Zorvik::UI
