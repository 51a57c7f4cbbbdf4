#include "bridge/NativeLayer.h"
#include "bridge/desktop/PurchaseSheet.h"
#include "bridge/desktop/VideoCard.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/routine/Routine.h"

namespace Zorvik {
namespace {

constexpr int kPaid = 0;
constexpr int kCancelled = 1;

/// Takes at least a frame. A sheet that could not be opened, or has gone, counts as declined.
Routine AwaitAnswer(Ref<NativeSheet> sheet, std::function<void(bool isAccepted)> onAnswer) {
  const Until answered([sheet] { return !sheet || sheet->IsAnswered(); });
  co_await answered;
  const bool isAccepted = sheet && sheet->IsAccepted();
  if (sheet) sheet->GetNode().Destroy();
  onAnswer(isAccepted);
}

/// A store that charges nothing and videos that are a short card. It runs in the process, and whatever a phone would
/// report goes to the log.
class DesktopNativeLayer final : public NativeLayer {
public:
  explicit DesktopNativeLayer(Sender send) : send_(std::move(send)) {}

  void Start() override { send_(NativeMessage::OnUseSDK, "true"); }

  void Pay(std::string_view productId, std::string_view context) override {
    Log::Info("Native Pay {} {}", productId, context);
    const Ref<PurchaseSheet> sheet = NativeSheet::Open<PurchaseSheet>("PurchaseSheet");
    StartRoutine(answers_, AwaitAnswer(sheet, [this, id = std::string(productId)](bool isBought) {
                   send_(NativeMessage::OnPayCallback, fmt::format("{},{}", isBought ? kPaid : kCancelled, id));
                   if (isBought) send_(NativeMessage::OnVerifyFinish, id);
                 }));
    if (sheet) sheet->SetGood(ConfigManager::Instance().GetGoodDataByProductId(productId));
  }

  std::string GetProductsInfo() override {
    JsonValue products = JsonValue::Array();
    for (const auto& [id, good] : ConfigManager::Instance().goodDataDic) {
      products.Append(JsonValue::Object(
          {{"productId", good.googleId}, {"price", PurchaseSheet::PriceOf(good)}, {"currency", "USD"}}));
    }
    return products.ToText();
  }

  void QueryInventoryInApp() override { Log::Info("Native QueryInventoryInApp"); }

  bool HasVideoAD(std::string_view /*page*/) override { return true; }

  void ShowVideoAD(std::string_view page) override {
    const Ref<VideoCard> card = NativeSheet::Open<VideoCard>("VideoCard");
    StartRoutine(answers_, AwaitAnswer(card, [this, page = std::string(page)](bool isWatched) {
                   send_(isWatched ? NativeMessage::OnSDKAdRewarded : NativeMessage::OnSDKAdClosed, page);
                 }));
  }

  void RateUs() override { Log::Info("Native RateUs"); }
  void TrackEvent(std::string_view token) override { Log::Info("Native TrackEvent {}", token); }
  /// The game has just logged the whole message itself.
  void OrbaneTrackEvent(std::string_view message) override {
    Log::Info("Native OrbaneTrackEvent {}", message.substr(0, message.find('\r')));
  }
  void SetLevel(int level) override { Log::Info("Native SetLevel {}", level); }

  // No campaign leads to a desktop install.
  std::string GetAdjustInfo() override { return {}; }
  std::string GetAdjustCreative() override { return {}; }

private:
  Sender send_;
  Scope answers_;
};

}  // namespace

std::unique_ptr<NativeLayer> MakePlatformNativeLayer(NativeLayer::Sender send) {
  return std::make_unique<DesktopNativeLayer>(std::move(send));
}

}  // namespace Zorvik
