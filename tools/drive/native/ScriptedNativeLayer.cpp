/*
 * Stands between the game and the platform's layer: it notes the calls other than Start, then
 * passes them on or answers from the script's settings. Messages from the platform come in through
 * Relay and scripted ones through Answer, and both end at the Sender given at construction. The
 * settings belong to the one NativeScript and are read at each call, so a change counts from the
 * next call on.
 */
#include "drive/native/ScriptedNativeLayer.h"

#include "engine/routine/Routine.h"

namespace Drive {

using namespace Zorvik;

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle by the time it wakes.
Routine SendAfter(float seconds, NativeLayer::Sender send, NativeMessage message, std::string argument) {
  co_await RealSeconds(seconds);
  send(message, std::move(argument));
}

}  // namespace

// Built on first use and kept for the whole process, so the settings and the noted calls outlast
// any one layer.
NativeScript& NativeScript::Current() {
  static NativeScript script;
  return script;
}

// The platform gets Relay in place of the game's Sender. It is bound to this object, which must
// stay where it is while the platform can still send.
ScriptedNativeLayer::ScriptedNativeLayer(Sender send)
    : send_(std::move(send)), platform_(MakePlatformNativeLayer(std::bind_front(&ScriptedNativeLayer::Relay, this))) {}

void ScriptedNativeLayer::Start() {
  // The text "true" starts the platform's layer, any other text is announced without it, and no
  // value means no announcement.
  if (settings_.announcement == "true") return platform_->Start();
  if (settings_.announcement) Relay(NativeMessage::OnUseSDK, *settings_.announcement);
}

void ScriptedNativeLayer::Pay(std::string_view productId, std::string_view context) {
  NativeLayer& platform = Note("Pay", fmt::format("{} {}", productId, context));
  switch (settings_.pay.mode) {
    case AnswerMode::sheet: return platform.Pay(productId, context);
    case AnswerMode::success:
      // A success is two messages, the payment and then its verification. For a product gems1 the
      // first carries 0,gems1, where a failure would carry 1,gems1.
      Answer(NativeMessage::OnPayCallback, fmt::format("0,{}", productId));
      return Answer(NativeMessage::OnVerifyFinish, "");
    case AnswerMode::failure: return Answer(NativeMessage::OnPayCallback, fmt::format("1,{}", productId));
    case AnswerMode::text: return Answer(NativeMessage::OnPayCallback, settings_.pay.text);
    case AnswerMode::never: return;
  }
}

std::string ScriptedNativeLayer::GetProductsInfo() {
  // The argument of value_or is worked out even when products is set, so the call is noted and the
  // platform asked either way.
  return settings_.products.value_or(Note("GetProductsInfo").GetProductsInfo());
}

void ScriptedNativeLayer::QueryInventoryInApp() {
  Note("QueryInventoryInApp").QueryInventoryInApp();
}

bool ScriptedNativeLayer::HasVideoAD(std::string_view page) {
  // The platform is asked first, so the call is noted even when isVideoReady is false. The script
  // can hide a video but cannot make one up.
  return Note("HasVideoAD", page).HasVideoAD(page) && settings_.isVideoReady;
}

void ScriptedNativeLayer::ShowVideoAD(std::string_view page) {
  NativeLayer& platform = Note("ShowVideoAD", page);
  switch (settings_.video.mode) {
    case AnswerMode::sheet: return platform.ShowVideoAD(page);
    case AnswerMode::success: return Answer(NativeMessage::OnSDKAdRewarded, std::string(page));
    case AnswerMode::failure: return Answer(NativeMessage::OnSDKAdClosed, std::string(page));
    case AnswerMode::text: return Answer(NativeMessage::OnSDKAdRewarded, settings_.video.text);
    case AnswerMode::never: return;
  }
}

void ScriptedNativeLayer::RateUs() {
  Note("RateUs").RateUs();
}

void ScriptedNativeLayer::TrackEvent(std::string_view token) {
  Note("TrackEvent", token).TrackEvent(token);
}

void ScriptedNativeLayer::OrbaneTrackEvent(std::string_view message) {
  Note("OrbaneTrackEvent", message).OrbaneTrackEvent(message);
}

void ScriptedNativeLayer::SetLevel(int level) {
  Note("SetLevel", std::to_string(level)).SetLevel(level);
}

std::string ScriptedNativeLayer::GetAdjustInfo() {
  return settings_.attribution.value_or(Note("GetAdjustInfo").GetAdjustInfo());
}

std::string ScriptedNativeLayer::GetAdjustCreative() {
  return Note("GetAdjustCreative").GetAdjustCreative();
}

NativeLayer& ScriptedNativeLayer::Note(std::string_view call, std::string_view arguments) {
  NativeScript::Current().calls.push_back({std::string(call), std::string(arguments)});
  return *platform_;
}

void ScriptedNativeLayer::Relay(NativeMessage message, std::string argument) {
  settings_.delay > 0 ? Answer(message, std::move(argument)) : send_(message, std::move(argument));
}

void ScriptedNativeLayer::Answer(NativeMessage message, std::string argument) {
  // The delay is copied into the routine, so a later change does not move an answer that is
  // already waiting.
  StartRoutine(answers_, SendAfter(settings_.delay, send_, message, std::move(argument)));
}

}  // namespace Drive
