#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/NativeLayer.h"
#include "engine/base/Object.h"

namespace Drive {

// How a payment or a video is answered.
ENGINE_ENUM(AnswerMode, sheet, success, failure, never, text);

/// What the `native` commands have asked for, and the calls that the game has made in this run.
struct NativeScript {
  struct Answer {
    AnswerMode mode = AnswerMode::sheet;
    std::string text;
  };
  struct Settings {
    std::optional<std::string> announcement = "true";
    Answer pay;
    Answer video;
    bool isVideoReady = true;
    float delay = 0;
    std::optional<std::string> products;
    std::optional<std::string> attribution;
  };
  struct Call {
    std::string name;
    std::string arguments;
  };

  static NativeScript& Current();

  Settings settings;
  std::vector<Call> calls;
  std::size_t reportedCalls = 0;
};

/// Stands before the platform's layer, notes every call, and answers in its place where the script says so.
class ScriptedNativeLayer final : public Zorvik::NativeLayer {
public:
  explicit ScriptedNativeLayer(Sender send);

  void Start() override;
  void Pay(std::string_view productId, std::string_view context) override;
  std::string GetProductsInfo() override;
  void QueryInventoryInApp() override;
  bool HasVideoAD(std::string_view page) override;
  void ShowVideoAD(std::string_view page) override;
  void RateUs() override;
  void TrackEvent(std::string_view token) override;
  void OrbaneTrackEvent(std::string_view message) override;
  void SetLevel(int level) override;
  std::string GetAdjustInfo() override;
  std::string GetAdjustCreative() override;

private:
  /// Notes the call, and gives the layer to pass it to.
  NativeLayer& Note(std::string_view call, std::string_view arguments = {});
  /// At once, unless the script has a delay.
  void Relay(Zorvik::NativeMessage message, std::string argument);
  /// On a later frame.
  void Answer(Zorvik::NativeMessage message, std::string argument);

  const NativeScript::Settings& settings_ = NativeScript::Current().settings;
  Sender send_;
  std::unique_ptr<NativeLayer> platform_;
  Engine::Scope answers_;
};

}  // namespace Drive
