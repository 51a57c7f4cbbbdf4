#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ConstDefine.h"
#include "core/timer/Timer.h"
#include "engine/scene/Node.h"
#include "ui/window/UIMessage.h"
#include "ui/window/UIType.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Zorvik::UI {

/// The component on the root of a window's template. The `UIManager` makes it; it announces each of its steps on the
/// bus, under its name followed by the step's, and is destroyed once it has closed, unless it is resident.
class BaseWindow : public Component {
public:
  void PreLoad(const std::vector<std::string>& args = {});
  void Show();
  /// With its closing animation. This is what its own close button calls; the caller may run on afterwards.
  void Close();
  /// At once, and without `OnClose`.
  virtual void Close(bool resident);
  /// Drops it from the manager and destroys it.
  void ReleaseWindow();

  virtual void OnWndMsg(UIMsgType /*msgType*/, const UIMsgParams& /*paramLst*/) {}

  const std::string& WindowName() const { return GetNode().Name(); }
  bool IsVisible() const { return isVisible_; }
  bool IsCompletelyHide() const { return isCompletelyHide_; }

  /// Ends when the window has closed or the scene changes.
  Timer AddTimer(float triggerTime, std::function<void()> action, bool isUnscaledTime = false, bool loop = false);
  void RemoveTimer(const Timer& timer) { timer.Remove(); }
  /// Newest first; with `isCallOnComplete` each runs before it goes.
  void RemoveAllTimers(bool isCallOnComplete);

  /// Ends when the window has closed.
  template <class Payload, class Handler>
  Subscription AddEvent(Topic<Payload> topic, Handler handler) {
    return Bus::Subscribe(events_, topic, std::move(handler));
  }
  void RemoveEvent(Subscription subscription) { subscription.Dispose(); }
  void RemoveAllEvent() { events_.Reset(); }

  UIType UiType;
  /// Stays registered and alive when it is closed.
  bool IsResident = false;

protected:
  /// Sets `UiType`, finds the window's parts and wires its controls.
  virtual void Init() = 0;
  virtual void InitParams(const std::vector<std::string>& /*args*/) {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  /// After `OnHide`, with all its nodes still alive. An override calls this, which ends its timers and events.
  virtual void OnClose();

  /// Finds a button by its path, or else by its name, and has it play the click and run `handler`.
  Ref<Button> BindButton(std::string_view pathOrName, std::function<void()> handler);
  /// The same without the sound.
  Ref<Button> BindSilentButton(std::string_view pathOrName, std::function<void()> handler);

  /// An override calls this.
  void OnDestroy() override;

private:
  friend class UIManager;

  void Announce(std::string_view step);
  void PlayShowAnimation();
  void FinishClosing();
  void Hide(bool resident, bool runsOnClose);
  void Unregister();
  void ExitAnimationComplete();
  void SetOpacity(float alpha);

  Ref<CanvasGroup> canvasGroup_;
  Ref<Animator> animator_;
  std::vector<Timer> timerList_;
  Scope events_;
  Scope transition_;
  int raisedOrder_ = 0;
  bool isInited_ = false;
  bool isVisible_ = false;
  bool isCompletelyHide_ = true;
};

}  // namespace Zorvik::UI
