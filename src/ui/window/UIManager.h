#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIRoot.h"

namespace Zorvik::UI {

/// Makes, shows and closes the windows, by name. A window's name is also its template's.
/// Whatever gives a window gives an empty `Ref` when it cannot be made.
class UIManager final : public Singleton<UIManager>, public UIRoot {
public:
  using Args = std::vector<std::string>;

  /// `args` reach the window only when this call makes it. A window that is showing only comes to the front.
  Ref<BaseWindow> ShowWindow(std::string_view windowName, const Args& args = {});
  Ref<BaseWindow> ShowWindow(std::string_view windowName, UILayer layer);
  template <class T, class... Rest>
  Ref<T> ShowWindow(std::string_view windowName, const Rest&... rest) {
    return ShowWindow(windowName, rest...).template As<T>();
  }

  /// The registered window, or else a new one that is not yet shown.
  template <class T = BaseWindow>
  Ref<T> GetWindow(std::string_view windowName) {
    return FindOrMake(windowName, {}).template As<T>();
  }
  /// The registered window; it never makes one.
  template <class T = BaseWindow>
  Ref<T> FindWindow(std::string_view windowName) const {
    return allWindows_.ValueOr(windowName).template As<T>();
  }

  /// Makes and registers a window without showing it.
  Ref<BaseWindow> PreLoadWindow(std::string_view windowName, const Args& args = {});
  Ref<BaseWindow> PreLoadWindow(std::string_view windowName, UILayer layer, std::optional<UIShowMode> uiShowMode = {});
  /// Makes it from another template, and shows it.
  Ref<BaseWindow> PreLoadWindow(std::string_view windowName, std::string_view templateName, UILayer layer);

  void CloseWindow(std::string_view windowName);
  void CloseAllWindow(std::string_view exceptWindow = {});
  /// Destroys it, showing or not.
  void UnloadWindow(std::string_view windowName);
  void UnLoadAllWindow();
  /// Forgets this window, but not a newer one of the same name.
  void RemoveWindow(const BaseWindow& window);

  bool IsShowWindow(std::string_view windowName) const;
  /// Whether that window is shown and drawn over `window`: on a higher layer, or later on the same one. A window
  /// waits only for such a one to close, as one beneath it cannot be reached while it stands.
  bool IsShowWindowOver(std::string_view windowName, const BaseWindow& window) const;
  /// In the order of showing.
  std::vector<std::string> ShownWindows() const;
  bool HaveVisibleWindowExceptParam(std::string_view windowName) const;
  /// Whether a window on that layer is shown and visible.
  bool HasVisibleWindowOn(UILayer layer) const;

  /// False, with a warning, when no such window is registered.
  template <class... Params>
  bool SendWndMsg(std::string_view wndName, UIMsgType msgType, Params... params) {
    return Deliver(wndName, msgType, {{std::any(std::move(params))...}});
  }

  /// Queued windows show one after another, each when the one before has hidden.
  void AddUIShowQueue(const std::string& windowName);
  void ShowUIQueue();

  /// A plain node from an interface template, on top of the pop-ups.
  Ref<Node> ShowTip(std::string_view tipName);

  /// Lifts the window's canvases and renderers from the orders of its template into its layer.
  static void ResetSortingOrder(BaseWindow& window);

private:
  using Windows = OrderedMap<std::string, Ref<BaseWindow>>;

  Ref<BaseWindow> FindOrMake(std::string_view windowName, const Args& args);
  Ref<BaseWindow> Make(std::string_view windowName, std::string_view templateName, const Args& args);
  void MoveToLayer(BaseWindow& window, UILayer layer);
  void ShowByMode(BaseWindow& window);
  Ref<BaseWindow> TopOfStack() const;
  bool Deliver(std::string_view wndName, UIMsgType msgType, const UIMsgParams& paramLst);

  Windows allWindows_;
  Windows currentShowWindows_;
  std::vector<std::string> windowStack_;
  std::deque<std::string> showWindowQueue_;
  Subscription showWindowQueueEvent_;
};

}  // namespace Zorvik::UI
