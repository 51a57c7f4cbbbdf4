/*
 * Carries the game's calls to the native layer and brings its answers back as bus topics. Messages
 * enter through Receive; all but OnUseSDK queue up and are handed out by DeliverWaiting once the
 * start-up is over. A payment or video is first noted as waiting, and its answer counts only if it
 * settles that note. Update retries the queue and ends a video that stayed silent too long. Init
 * has to run before native calls can be made, and analytics events are dropped until a worker
 * thread has raised the shared ready flag.
 */
#include "bridge/SDKBridge.h"

#include "bridge/ads/VideoGate.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "core/GlobalDefine.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kWaitWindow = "WaitPopView";

// The factory lives in a function's static, apart from any bridge, so it can be set before the
// bridge exists; Init reads it, and an empty one means the platform's layer.
NativeLayer::Factory& NativeFactory() {
  static NativeLayer::Factory factory;
  return factory;
}

/// The start-up loading ends by leaving the first scene.
bool IsStartUpOver() {
  return DataManager::Instance().IsLoaded() && SceneLoader::Instance().CurrentSceneType() != SceneType::Launcher;
}

// The shared end of each video, whether rewarded, closed, timed out or answered without an SDK.
// The event video_all is therefore tracked for unwatched videos too. The overlay is told to close
// before the listeners of the outcome run.
void FinishVideo(Topic<std::string> outcome, const std::string& page) {
  UIManager::Instance().CloseWindow(kWaitWindow);
  Log::Warning("{} {}", outcome.name, page);
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_all);
  Bus::Publish(outcome, page);
}

}  // namespace

void SDKBridge::SetNativeFactory(NativeLayer::Factory factory) {
  NativeFactory() = std::move(factory);
}

SDKBridge::SDKBridge() : isWithoutSdk(EliminateManager::IsWithoutSdkPackage) {}

void SDKBridge::Awake() {
  SingletonComponent::Awake();
  GetNode().SetName("SDKBridge");
}

void SDKBridge::Init() {
  // The layer may hold this sender for long, so it checks its reference to the bridge on each
  // message and drops the message when the bridge is gone.
  const NativeLayer::Sender send = [bridge = Ref(*this)](NativeMessage message, std::string argument) {
    if (bridge) bridge->Receive(message, std::move(argument));
  };
  native_ = NativeFactory() ? NativeFactory()(send) : MakePlatformNativeLayer(send);
  // The layer is stored before it starts, because it may announce itself from within Start and
  // HasSDK needs native_ as well as the flag.
  native_->Start();
  InitAnalytics();
}

void SDKBridge::InitAnalytics(std::unique_ptr<Analytics> analytics) {
  analytics_ = std::move(analytics);
  // Nodes go before singletons, so the flag outlives the worker.
  analytics_->CheckAndFixDependencies(
      [&service = *analytics_, &isReady = GlobalTempData::Instance().isAnalyticsInit](DependencyStatus status) {
        service.LogEvent("login", {});
        if (status != DependencyStatus::Available) {
          return Log::Error("Could not resolve the analytics' dependencies: {}", status);
        }
        service.SetCollectionEnabled(true);
        service.SetUserProperty("sign_up_method", "GoogleGuest");
        // The release store pairs with the acquire load in LogAnalyticsEvent: a thread that reads
        // true also sees the setup done above. It must stay after the two Set calls.
        isReady.store(true, std::memory_order_release);
        Log::Warning("The analytics are ready");
      });
}

void SDKBridge::Pay(std::string_view productId) {
  // HasSDK says that the layer has announced itself; isSdkInit_ adds that it can take payments.
  if (HasSDK() && isSdkInit_) {
    // Noted before the native call, since an answer may arrive while Pay is still running and
    // would be ignored if no purchase waited for it.
    purchases_.Add(productId);
    return native_->Pay(productId, DataTrackManager::Instance().Context());
  }
  if (isInEditor || isWithoutSdk) {
    // OnPayCallback ignores an answer that nobody waits for, so the self-made "0,productId" needs
    // its waiting purchase first.
    purchases_.Add(productId);
    OnPayCallback(fmt::format("0,{}", productId));
  }
  UIManager::Instance().ShowWindow("ConnectFailView");
}

std::string SDKBridge::GetProductsInfo() {
  return native_ ? native_->GetProductsInfo() : std::string();
}

void SDKBridge::QueryInventoryInApp() {
  if (HasSDK()) native_->QueryInventoryInApp();
}

bool SDKBridge::HasVideoAD(std::string_view page) {
  if (isWithoutSdk) return true;
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  // With 23 diamonds and a last payment 31 days back the gate opens; 24 diamonds or 30 days keep
  // it shut, and the native layer is not asked.
  if (!PassesVideoGate(CommonData().lastPayTime, diamonds) || !HasSDK()) return false;
  const bool isReady = native_->HasVideoAD(page);
  Log::Info("HasVideoAD {} = {}", page, isReady);
  return isReady;
}

void SDKBridge::ShowVideoAD(std::string_view page) {
  UIManager::Instance().ShowWindow(kWaitWindow);
  // Without an SDK the reward is published at once and no wait is started, so Settle is not
  // involved.
  if (!HasSDK()) return FinishVideo(ConstDefine::Event_SDK_AdReward, std::string(page));
  if (HasVideoAD(page)) {
    // The wait starts before the native call, so that an answer given during that call finds a
    // video to settle. EndSilentVideo must read the same clock as this line.
    video_.Start(page, Time::UnscaledNow());
    return native_->ShowVideoAD(page);
  }
  // With no video to show, only the overlay closes and a tip appears; neither outcome is
  // published.
  UIManager::Instance().CloseWindow(kWaitWindow);
  GlobalFunction::ShowTip("No HasViedoAd");
}

void SDKBridge::RateUs() {
  if (HasSDK()) native_->RateUs();
}

void SDKBridge::SetLevel(int level) {
  if (HasSDK()) native_->SetLevel(level);
}

void SDKBridge::TraceEvent(const std::string& token) {
  // The time is noted before the SDK is checked, so the repeat rules of AdjustDotManager count the
  // token as sent even when no native call follows.
  AdjustDotManager::Instance().RecordSendTime(token);
  if (HasSDK() && !token.empty()) native_->TrackEvent(token);
}

void SDKBridge::TraceEvent(const std::string& point, const std::string& token) {
  // Counts go by the event's name, while send times go by its token.
  AdjustDotManager::Instance().CountSend(point);
  Log::Warning("Adjust TraceEvent point = {}", point);
  TraceEvent(token);
}

void SDKBridge::OrbaneTrackEvent(std::string_view message) {
  if (HasSDK() && !message.empty()) native_->OrbaneTrackEvent(message);
}

void SDKBridge::LogAnalyticsEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  const bool isReady = GlobalTempData::Instance().isAnalyticsInit.load(std::memory_order_acquire);
  if (isReady && analytics_) analytics_->LogEvent(name, parameters);
}

std::string SDKBridge::GetAdjustInfo() {
  return HasSDK() ? native_->GetAdjustInfo() : std::string();
}

std::string SDKBridge::GetAdjustCreative() {
  return HasSDK() ? native_->GetAdjustCreative() : std::string();
}

void SDKBridge::Receive(NativeMessage message, std::string argument) {
  // Handled at once, because HasSDK stays false until then and the other calls would be skipped
  // during loading.
  if (message == NativeMessage::OnUseSDK) return OnUseSDK(argument);
  waiting_.emplace_back(message, std::move(argument));
  DeliverWaiting();
}

void SDKBridge::Update() {
  // Delivery comes before the timeout check, so an answer already queued can still settle its
  // video in the same frame.
  DeliverWaiting();
  EndSilentVideo();
}

void SDKBridge::EndSilentVideo() {
  const std::optional<std::string> page = video_.TakeExpired(Time::UnscaledNow());
  if (!page) return;
  Log::Warning("The video of {} had no answer in {} s: it counts as not watched", *page, WaitingVideo::kLongestWait);
  FinishVideo(ConstDefine::Event_SDK_AdClose, *page);
}

void SDKBridge::DeliverWaiting() {
  while (!waiting_.empty() && IsStartUpOver()) {
    // The message is moved out and removed before its handler runs. A handler can lead to another
    // Receive, which enters this loop again and must not find the same message in front.
    const auto [message, argument] = std::move(waiting_.front());
    waiting_.pop_front();
    switch (message) {
      case NativeMessage::OnUseSDK: OnUseSDK(argument); break;
      case NativeMessage::OnPayCallback: OnPayCallback(argument); break;
      case NativeMessage::OnVerifyFinish: OnVerifyFinish(); break;
      case NativeMessage::OnSDKAdRewarded: OnVideoAnswer(ConstDefine::Event_SDK_AdReward, argument); break;
      case NativeMessage::OnSDKAdClosed: OnVideoAnswer(ConstDefine::Event_SDK_AdClose, argument); break;
    }
  }
}

void SDKBridge::OnUseSDK(std::string_view argument) {
  Log::Info("OnUseSDK {}", argument);
  useSDK_ = true;
  if (argument == "true") isSdkInit_ = true;
}

void SDKBridge::OnPayCallback(std::string_view argument) {
  Log::Info("OnPayCallback {}", argument);
  const std::optional<PayAnswer> answer = PayAnswer::Parse(argument);
  if (!answer) return Log::Warning("OnPayCallback ignores \"{}\": it is not a code and a product id", argument);
  // Settling comes before booking, so a second "0,productId" for one purchase is not counted
  // again.
  if (!purchases_.Settle(*answer)) {
    return Log::Warning("OnPayCallback ignores \"{}\": no purchase of it is waiting for an answer", argument);
  }
  if (answer->IsSuccess()) return BookPurchase(answer->productId);
  // Success and failure share one topic: a listener gets the product id from BookPurchase or
  // kFailedPurchase from here.
  Bus::Publish(ConstDefine::Event_PayCallbackReward, std::string(kFailedPurchase));
}

void SDKBridge::OnVerifyFinish() {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::money_pay);
}

void SDKBridge::OnVideoAnswer(Topic<std::string> outcome, const std::string& page) {
  // Settle clears the wait, so a second answer, or one that comes after the timeout with no new
  // video started, stops here.
  if (!video_.Settle()) return Log::Warning("{} {} is ignored: no video waits for an answer", outcome.name, page);
  FinishVideo(outcome, page);
}

}  // namespace Zorvik
