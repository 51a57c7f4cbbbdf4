#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/Analytics.h"
#include "bridge/NativeLayer.h"
#include "bridge/Purchases.h"
#include "bridge/ads/AdPage.h"
#include "bridge/ads/WaitingVideo.h"
#include "core/singleton/SingletonComponent.h"
#include "engine/base/Bus.h"

namespace Zorvik {

/// The game's only way to the native layer. It makes the calls, and turns the answers into bus topics.
/// Until that layer has announced itself, calls are skipped.
class SDKBridge final : public SingletonComponent<SDKBridge> {
public:
  /// The payload of `Event_PayCallbackReward` after a purchase that failed.
  static constexpr std::string_view kFailedPurchase = "-1";

  /// For tools and tests: what `Init` makes in place of the platform's layer. It outlasts a restart of the engine.
  static void SetNativeFactory(NativeLayer::Factory factory);

  SDKBridge();

  void Init();
  void InitAnalytics(std::unique_ptr<Analytics> analytics = MakePlatformAnalytics());
  bool HasSDK() const { return native_ && useSDK_ && !isInEditor; }

  /// The answer is published once as `Event_PayCallbackReward`, however long it takes and wherever the player is then.
  /// Any later answer to the same purchase, and any answer that no purchase asked for, is logged and ignored.
  void Pay(std::string_view productId);
  bool IsPurchaseWaiting(std::string_view productId) const { return purchases_.IsWaiting(productId); }
  std::string GetProductsInfo();
  void QueryInventoryInApp();

  /// Recent buyers, and players with diamonds to spend, are offered none. `page` is one of `AdPage`.
  bool HasVideoAD(std::string_view page);
  /// The answer is `Event_SDK_AdReward` or `Event_SDK_AdClose`, with the page. Without an answer in 20 s it is
  /// `Event_SDK_AdClose`, and the answer that comes later is logged and ignored.
  void ShowVideoAD(std::string_view page);

  void RateUs();
  void SetLevel(int level);
  void TraceEvent(const std::string& token);
  void TraceEvent(const std::string& point, const std::string& token);
  void OrbaneTrackEvent(std::string_view message);
  /// Dropped until the analytics are ready.
  void LogAnalyticsEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
  std::string GetAdjustInfo();
  std::string GetAdjustCreative();

  /// A message from the native layer. All but `OnUseSDK` wait, in order, until the start-up loading is over.
  void Receive(NativeMessage message, std::string argument);

  /// For development: no native call is made, and payments and videos answer themselves.
  bool isInEditor = false;
  /// Payments answer themselves, and every page has a video.
  bool isWithoutSdk;

private:
  void Awake() override;
  void Update() override;

  void DeliverWaiting();
  void OnUseSDK(std::string_view argument);
  void OnPayCallback(std::string_view argument);
  static void OnVerifyFinish();
  void OnVideoAnswer(Topic<std::string> outcome, const std::string& page);
  void EndSilentVideo();

  std::unique_ptr<NativeLayer> native_;
  std::unique_ptr<Analytics> analytics_;
  std::deque<std::pair<NativeMessage, std::string>> waiting_;
  WaitingPurchases purchases_;
  WaitingVideo video_;
  bool useSDK_ = false;
  bool isSdkInit_ = false;
};

}  // namespace Zorvik
