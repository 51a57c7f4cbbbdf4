#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/ShopRecords.h"
#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "core/timer/Timer.h"
#include "economy/promotions/PromotionInfo.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"

namespace Zorvik {

struct PromotionServerData {
  static constexpr ServerDataType kType = ServerDataType::promotoion;

  /// By gift id.
  std::optional<OrderedMap<std::string, PromotionInfo>> PromotionData;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("PromotionData", PromotionData);
  }
};

/// Remaining seconds by gift id.
using GiftTimes = OrderedMap<int, int>;

/// The timed offers: which are on offer at each place, their open and closed periods, and their purchases.
class PromotionManager final : public Singleton<PromotionManager> {
public:
  /// Opens a place: selects and activates its gifts, and starts the clock once.
  void Init(PromotionActiveType place);
  /// Leaves the shop: its listeners go and the place before it comes back.
  void Dispose();

  void AddPromotionGift(const std::vector<PromotionData>& candidates);
  void ActivePromotionGift(const PromotionData& gift);
  /// The per-second step: ends the periods that are over, then reports what remains.
  void UpdateGift();
  /// Seconds left of the current period, after the corrections for time that passed while nobody watched.
  int GetGiftRemanentTime(PromotionInfo& info);
  void ResetPromotionGift(const PromotionData& gift);
  void ClosureLoopPromotionGift(const PromotionData& gift);
  void ClosureNotLoopPromotionGift(const PromotionData& gift);
  /// Pays for the gift's good, or claims a free one.
  void BuyPromotionGift(const PromotionData& gift);
  void OnPayCallback(const std::string& productId);
  void HandleRelateGift(const PromotionData& gift);

  /// `None` for a gift that is not active.
  PromotionGiftState GetGiftState(int giftId) const;
  PromotionGiftState GetGiftState(const PromotionInfo& info) const;
  /// A fresh record, not stored, for a gift that has none.
  PromotionInfo GetPromotionInfoByData(const PromotionData& gift) const;
  static GoodData GetGoodDataByPromotion(const PromotionData& gift);
  bool isGiftVisible(int giftId) const;
  void SetGiftState(PromotionInfo& info, PromotionGiftState state);
  static std::int64_t curTime();

  void LoadServer();
  /// For the start's repair of a store purchase that a kill cut short, before `LoadServer`: whether the saved record
  /// of the gift that sells `goodId` is marked bought, or there is none to mark; and the marking, as a payment does.
  static bool IsSaleMarked(int goodId);
  static void MarkSale(int goodId);
  void UpdateServerData();
  /// Every gift's periods keep what was left of them when the clock is set.
  void ShiftMoments(const ClockSet& set);
  static void SaveServerDataImmediate();

  OrderedMap<int, PromotionInfo> allPromotionGiftDic;
  /// The active gifts, in the order of the last selection: records of `allPromotionGiftDic`, whose entries keep
  /// their addresses.
  OrderedMap<int, PromotionInfo*> promotionGiftDic;
  /// Hall gifts whose pop-up the hall has shown in this run.
  OrderedMap<int, PromotionData> showedPopWind;
  Engine::Signal<GiftTimes> OnTimeChanged;
  /// A looping free gift opened (true) or closed.
  Engine::Signal<int, bool> OnGiftStateReset;
  PromotionData freeGift;
  PromotionActiveType promotionActiveType = PromotionActiveType::None;
  PromotionActiveType lastPromotionActiveType = PromotionActiveType::None;
  /// Shop visits by shop gift since its conditions last passed.
  OrderedMap<int, int> goShopCountDic;

private:
  /// Marks the free gifts that were granted and never marked, as a kill between the two leaves them.
  void FinishFreeClaims();

  /// The record that an operation works on: the active one, after the `isGiftVisible` check.
  PromotionInfo* ActiveRecord(int giftId);
  void CountShopVisit();
  void ClosePeriod(const PromotionData& gift);

  Timer secondTimer_;
  bool isSubscribed_ = false;
};

/// Spaces out the shop's automatic pop-ups: a gift pops once in four hours, unless another of its type takes over.
class PromotionPopManager final : public Singleton<PromotionPopManager> {
public:
  struct GiftPopInfo {
    int id = 0;
    std::int64_t lastPopTime = 0;
  };

  std::vector<PromotionData> GetPopWindowByViewType(PromotionActiveType place);
  /// Records the pop-up when it answers true.
  bool CheckGiftCanPopWindow(const PromotionData& gift);
  /// The spacing keeps what was left of it when the clock is set.
  void ShiftMoments(const ClockSet& set);

  int intervalPopTime = 14'400;
  OrderedMap<PromotionGiftType, GiftPopInfo> giftPopDic;
};

}  // namespace Zorvik
