/*
 * Keeps the count of one notification dot and shows it as a badge with an effect. Changes made
 * through AddRedCount and SetRedCount meet in SetCount, which passes the difference up the tree
 * before telling the dot's own listener. The badge exists only after Bind; until then Show and
 * PlayEffect display nothing.
 */
#include "economy/dots/RedSpotItem.h"

#include "core/resource/RTemplate.h"
#include "engine/base/Log.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik {
namespace {

constexpr float kEffectScale = 50;

}  // namespace

void RedSpotItem::AddRedCount(int delta) {
  SetCount(count_ + delta);
  Log::Info("{} add red {} => {}", Name, delta, count_);
}

void RedSpotItem::SetRedCount(int count) {
  IsLeaf ? SetCount(count) : Log::Error("{} only sums up its children", Name);
}

RedSpotItem& RedSpotItem::Bind(const Ref<Node>& parentTrans) {
  self_ = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "RedSpot", parentTrans);
  Show(false);
  return *this;
}

void RedSpotItem::Subscribe(Owner owner, std::function<void(RedSpotItem&)> listener, bool doOnceNow) {
  redNumChangeEvent_.Set(std::move(owner), [this, listener = std::move(listener)] { listener(*this); });
  if (doOnceNow) redNumChangeEvent_.Emit();
}

void RedSpotItem::Show(bool isShown) {
  if (self_) self_->SetActive(isShown);
}

void RedSpotItem::PlayEffect(bool activate, UILayer layer) {
  // The running effect goes first, so repeated calls do not pile effects up and a call with false
  // just stops it.
  if (redEffect_) redEffect_->Destroy();
  if (!activate || !self_) return;
  redEffect_ = EffectManager::Instance().Play2DEffect("effect_Messageprompt", self_, layer, 0, 1);
  if (redEffect_) redEffect_->SetLocalScale(kEffectScale);
}

void RedSpotItem::ShowWhileCounting(const Ref<Node>& parentTrans, UILayer layer) {
  const auto refresh = [layer](RedSpotItem& dot) {
    dot.Show(dot.Count() > 0);
    dot.PlayEffect(dot.Count() > 0, layer);
  };
  // Bind leaves the badge hidden, so the listener runs once at once to show a count that is
  // already above 0.
  Bind(parentTrans).Subscribe(*parentTrans, refresh, true);
}

void RedSpotItem::Dispose() {
  Unsubscribe();
  self_ = nullptr;
  redEffect_ = nullptr;
}

void RedSpotItem::SetCount(int count) {
  if (count < 0) Log::Error("the count of {} cannot be {}", Name, count);
  // The parent gets the change that really took place: adding -5 to a count of 2 gives 0 and
  // passes up -2, not -5.
  const int change = std::max(count, 0) - count_;
  if (change == 0) return;
  lastCount_ = std::exchange(count_, count_ + change);
  if (Parent) Parent->AddRedCount(change);
  redNumChangeEvent_.Emit();
}

}  // namespace Zorvik
