#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// What the native layer says to the game. Each message carries one text.
ENGINE_ENUM(NativeMessage, OnUseSDK, OnPayCallback, OnVerifyFinish, OnSDKAdRewarded, OnSDKAdClosed);

/// The platform's store, videos, rating and attribution. Only the `SDKBridge` calls it. Calls and messages are made on
/// the main thread.
class NativeLayer {
public:
  using Sender = std::function<void(NativeMessage message, std::string argument)>;
  using Factory = std::function<std::unique_ptr<NativeLayer>(Sender send)>;

  virtual ~NativeLayer() = default;

  /// Announces itself, now or later, with `OnUseSDK`: "true" once it can take payments.
  virtual void Start() = 0;

  /// Answers with `OnPayCallback`, "code,productId", where 0 is success; and with `OnVerifyFinish` once it is verified.
  virtual void Pay(std::string_view productId, std::string_view context) = 0;
  /// A JSON list of objects with "productId", "price" and "currency".
  virtual std::string GetProductsInfo() = 0;
  virtual void QueryInventoryInApp() = 0;

  virtual bool HasVideoAD(std::string_view page) = 0;
  /// Must answer, with the page, in `OnSDKAdRewarded` or `OnSDKAdClosed`: the game waits until it does.
  virtual void ShowVideoAD(std::string_view page) = 0;

  virtual void RateUs() = 0;
  virtual void TrackEvent(std::string_view token) = 0;
  virtual void OrbaneTrackEvent(std::string_view message) = 0;
  virtual void SetLevel(int level) = 0;
  virtual std::string GetAdjustInfo() = 0;
  virtual std::string GetAdjustCreative() = 0;
};

/// Each platform's folder defines it.
std::unique_ptr<NativeLayer> MakePlatformNativeLayer(NativeLayer::Sender send);

}  // namespace Zorvik
