#pragma once

#include <functional>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "ui/window/UIType.h"

namespace Zorvik {

ENGINE_ENUM(RedSpotKey, None, HallView_TaskBtn, HallView_MailBtn, DailyTask_GetGiftBox, DailyTask_GetGift,
            DailyTask_TaskRefresh, DailyTask_Achievement, Achievement_GetReward);

/// One notification dot. Every change of its count climbs to its parent first, and then reaches its one listener.
class RedSpotItem final : public Object {
public:
  RedSpotItem(RedSpotKey name, bool isLeaf, Ref<RedSpotItem> parent)
      : Name(name), IsLeaf(isLeaf), Parent(std::move(parent)) {}

  int Count() const { return count_; }
  int LastCount() const { return lastCount_; }
  /// Never goes below 0.
  void AddRedCount(int delta);
  /// For leaves only.
  void SetRedCount(int count);

  /// Makes its badge, hidden, under that node.
  RedSpotItem& Bind(const Ref<Node>& parentTrans);
  void Subscribe(Owner owner, std::function<void(RedSpotItem&)> listener, bool doOnceNow);
  void Unsubscribe() { redNumChangeEvent_.Clear(); }
  void Show(bool isShown);
  void PlayEffect(bool activate, UILayer layer);
  /// Binds it, and keeps its badge and effect showing exactly while it counts anything.
  void ShowWhileCounting(const Ref<Node>& parentTrans, UILayer layer);
  /// Forgets its listener and its badge.
  void Dispose();

  const RedSpotKey Name;
  const bool IsLeaf;
  const Ref<RedSpotItem> Parent;

private:
  void SetCount(int count);

  int count_ = 0;
  int lastCount_ = 0;
  Signal<> redNumChangeEvent_;
  Ref<Node> self_;
  Ref<Node> redEffect_;
};

}  // namespace Zorvik
