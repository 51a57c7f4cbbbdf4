/*
 * Takes a window from loading through showing and closing to hiding, and announces the steps on
 * topics that begin with its name. While `isVisible_` and `isCompletelyHide_` are both false, a
 * closing is under way. The tweens belong to `transition_`, which showing and closing reset so
 * that an old animation does not run on into the new state. The ways of closing all end in `Hide`,
 * which keeps a resident window for another show and destroys the node of any other.
 */
#include "ui/window/BaseWindow.h"

#include <ranges>

#include "core/audio/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kSmallScale = 0.9f;
constexpr float kFaintAlpha = 0.001f;
constexpr float kBounceScale = 1.01f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kSettleSeconds = 0.05f;

void AnnounceCloseComplete(Animator& animator) {
  const std::string topic = fmt::format("{}{}", animator.GetNode().Name(), ConstDefine::WindowCloseAnimComplete);
  Bus::Publish(Topic<Ref<Animator>>{topic}, animator);
}

const RegisterExitHook kExitHook("UIAnimationState", &AnnounceCloseComplete);

}  // namespace

void BaseWindow::PreLoad(const std::vector<std::string>& args) {
  Init();
  InitParams(args);
  canvasGroup_ = GetNode().GetOrAdd<CanvasGroup>();
  // The window takes no touches until `Show` turns this on.
  canvasGroup_->SetBlocksRaycasts(false);
  animator_ = GetNode().Get<Animator>();
  if (animator_) {
    animator_->OnEvent(*this, [this](const std::string& event) {
      if (event == "ExitAnimationComplete") ExitAnimationComplete();
    });
  }
  SetOpacity(0);
  isInited_ = true;
  GetNode().SetLayer(Layer::UI);
  Announce(ConstDefine::WindowPreLoadComplete);
}

void BaseWindow::Show() {
  if (!isInited_) PreLoad();
  Log::Info("Show Window:{}", WindowName());
  Announce(ConstDefine::WindowOnShow);
  // Shown again while it was shrinking away.
  if (!isVisible_ && !isCompletelyHide_) GetNode().SetLocalScale(1);
  // Stops a closing still under way, whose completion would otherwise hide the window just shown.
  transition_.Reset();
  isVisible_ = true;
  isCompletelyHide_ = false;
  canvasGroup_->SetBlocksRaycasts(true);
  SetOpacity(1);
  PlayShowAnimation();
  OnShow();
}

void BaseWindow::Close() {
  // A second close during the animation is ignored, so it neither restarts the tweens nor
  // announces again.
  const bool isClosing = !isVisible_ && !isCompletelyHide_;
  if (isClosing || !IsAlive()) return;
  isVisible_ = false;
  Announce(ConstDefine::WindowOnClose);
  transition_.Reset();
  if (canvasGroup_) canvasGroup_->SetBlocksRaycasts(false);
  if (UiType.uiCloseAnim != UICloseAnim::Push || !canvasGroup_) return FinishClosing();

  Tween::Fade(canvasGroup_, 0, kPopSeconds, Ease::InOutCubic).SetUnscaled().OwnedBy(transition_);
  // Both tweens last equally long, and this one alone finishes the closing.
  Tween::Scale(*this, kSmallScale, kPopSeconds, Ease::InOutCubic)
      .SetUnscaled()
      .OwnedBy(transition_)
      .OnComplete(*this, [this] { FinishClosing(); });
}

// Skips the animation and the `OnClose` hook, and lets `resident` decide in place of `IsResident`.
void BaseWindow::Close(bool resident) {
  Announce(ConstDefine::WindowOnClose);
  Hide(resident, false);
}

// Announces the release alone: `OnHide` and `OnClose` are not called from here.
void BaseWindow::ReleaseWindow() {
  if (!IsAlive()) return;
  Unregister();
  GetNode().Destroy();
}

Timer BaseWindow::AddTimer(float triggerTime, std::function<void()> action, bool isUnscaledTime, bool loop) {
  // Timers that have lapsed are swept out on each call, so the list does not keep growing in a
  // window that stays open.
  std::erase_if(timerList_, [](const Timer& timer) { return !timer; });
  return timerList_.emplace_back(After(*this, triggerTime, std::move(action), {isUnscaledTime, loop}));
}

// Timers that the actions add meanwhile are left to run.
void BaseWindow::RemoveAllTimers(bool isCallOnComplete) {
  // Emptied before any action runs, so an action that calls this again does not fire the same
  // timers twice.
  const std::vector<Timer> timers = std::exchange(timerList_, {});
  for (const Timer& timer : timers | std::views::reverse) {
    if (isCallOnComplete) timer.Fire();
    timer.Remove();
  }
}

void BaseWindow::OnClose() {
  RemoveAllTimers(false);
  RemoveAllEvent();
}

Ref<Button> BaseWindow::BindButton(std::string_view pathOrName, std::function<void()> handler) {
  return BindSilentButton(pathOrName, [handler = std::move(handler)] {
    PlayClick();
    handler();
  });
}

Ref<Button> BaseWindow::BindSilentButton(std::string_view pathOrName, std::function<void()> handler) {
  // A path that resolves from the window's node wins; otherwise the name is searched for at depth.
  // When neither finds a button, nothing is bound and the caller gets null.
  const Ref<Button> button = GetNode().TryFind(pathOrName) ? Find<Button>(pathOrName) : FindDeep<Button>(pathOrName);
  if (button) button->OnClick(*this, std::move(handler));
  return button;
}

void BaseWindow::OnDestroy() {
  RemoveAllEvent();
}

void BaseWindow::Announce(std::string_view step) {
  const std::string topic = fmt::format("{}{}", WindowName(), step);
  Bus::Publish(Topic<Ref<BaseWindow>>{topic}, this);
}

void BaseWindow::PlayShowAnimation() {
  if (UiType.uiShowAnim == UIShowAnim::Normal) return;
  canvasGroup_->SetAlpha(kFaintAlpha);
  GetNode().SetLocalScale(kSmallScale);
  const Tween opening = Tween::Sequence(*this).SetUnscaled().OwnedBy(transition_);
  if (UiType.uiShowAnim == UIShowAnim::Pop) {
    opening.Append(Tween::Fade(canvasGroup_, 1, kPopSeconds, Ease::InOutCubic))
        .Join(Tween::Scale(*this, 1, kPopSeconds, Ease::InOutCubic));
    PlaySound(EnumName(AudioType::sound_show_popup));
  } else {
    // Grows past full size to 1.01 in 0.2 seconds, then settles at 1 in 0.05, which together last
    // as long as a pop.
    opening.Append(Tween::Fade(canvasGroup_, 1, kBounceSeconds))
        .Join(Tween::Scale(*this, kBounceScale, kBounceSeconds))
        .Append(Tween::Scale(*this, 1, kSettleSeconds, Ease::InQuad));
  }
}

void BaseWindow::FinishClosing() {
  Hide(IsResident, true);
}

// The node goes last, so that the window's own hooks find everything alive, and goes even if they fail.
void BaseWindow::Hide(bool resident, bool runsOnClose) {
  isCompletelyHide_ = true;
  // Comes before the hooks, so `OnHide` and `OnClose` run when the manager has already been told
  // to drop the window.
  if (!resident) Unregister();
  SetOpacity(0);
  Announce(ConstDefine::WindowOnHide);
  // Each hook is guarded by itself, so a failing `OnHide` does not keep `OnClose` from running.
  Guarded([this] { OnHide(); });
  if (runsOnClose) Guarded([this] { OnClose(); });
  if (!resident) GetNode().Destroy();
}

void BaseWindow::Unregister() {
  UIManager::Instance().RemoveWindow(*this);
  Announce(ConstDefine::WindowOnRelease);
}

void BaseWindow::ExitAnimationComplete() {
  // The event can arrive after the window was shown again, and that window must stay.
  if (isVisible_) return;
  animator_->SetEnabled(false);
  Hide(IsResident, false);
}

// A window with an animator leaves its alpha to it.
void BaseWindow::SetOpacity(float alpha) {
  if (canvasGroup_ && !animator_) canvasGroup_->SetAlpha(alpha);
}

}  // namespace Zorvik::UI
