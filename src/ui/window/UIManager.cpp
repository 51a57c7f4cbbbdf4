/*
 * Keeps windows by name and moves them between made, shown, hidden and gone. `allWindows_` is the
 * registry, `currentShowWindows_` records what is shown, and `windowStack_` holds the names of
 * `ReverseChange` windows. Showing goes through `FindOrMake`, a placing step and `ShowByMode`;
 * `CloseWindow` then brings back the windows which that mode put aside. Showing and closing can
 * change these maps, so loops that call into windows walk a `Snapshot`.
 */
#include "ui/window/UIManager.h"

#include "core/resource/RTemplate.h"
#include "engine/base/Log.h"

namespace Zorvik::UI {
namespace {

/// A copy to walk while windows come and go.
std::vector<Ref<BaseWindow>> Snapshot(const OrderedMap<std::string, Ref<BaseWindow>>& windows) {
  std::vector<Ref<BaseWindow>> copy;
  for (const auto& [name, window] : windows) {
    // Callers use the windows without a check, so an entry with an empty `Ref` is left out.
    if (window) copy.push_back(window);
  }
  return copy;
}

void FillHeight(RectTransform& rect) {
  rect.SetOffsets({rect.OffsetMin().x, 0}, {rect.OffsetMax().x, 0});
}

}  // namespace

Ref<BaseWindow> UIManager::ShowWindow(std::string_view windowName, const Args& args) {
  const Ref<BaseWindow> window = FindOrMake(windowName, args);
  if (!window) return {};
  // Done before `ShowByMode`, which returns at once for a visible window; such a window still
  // comes to the front.
  window->GetNode().SetAsLastSibling();
  ShowByMode(*window);
  return window;
}

Ref<BaseWindow> UIManager::ShowWindow(std::string_view windowName, UILayer layer) {
  const Ref<BaseWindow> window = FindOrMake(windowName, {});
  if (!window) return {};
  MoveToLayer(*window, layer);
  ShowByMode(*window);
  return window;
}

Ref<BaseWindow> UIManager::PreLoadWindow(std::string_view windowName, const Args& args) {
  return Make(windowName, windowName, args);
}

Ref<BaseWindow> UIManager::PreLoadWindow(std::string_view windowName, UILayer layer,
                                         std::optional<UIShowMode> uiShowMode) {
  const Ref<BaseWindow> window = PreLoadWindow(windowName);
  if (!window) return {};
  MoveToLayer(*window, layer);
  if (uiShowMode) window->UiType.uiShowMode = *uiShowMode;
  return window;
}

Ref<BaseWindow> UIManager::PreLoadWindow(std::string_view windowName, std::string_view templateName, UILayer layer) {
  return Make(windowName, templateName, {}) ? ShowWindow(windowName, layer) : nullptr;
}

void UIManager::CloseWindow(std::string_view windowName) {
  const Ref<BaseWindow> window = FindWindow(windowName);
  if (!window || !window->IsVisible()) return;
  const UIShowMode mode = window->UiType.uiShowMode;
  currentShowWindows_.erase(windowName);
  if (mode == UIShowMode::ReverseChange && !windowStack_.empty()) {
    windowStack_.pop_back();
    // The name of a covered window stays on the stack, which is how it is found again here. If it
    // is no longer registered, nothing is shown.
    if (const Ref<BaseWindow> below = TopOfStack()) below->Show();
  }
  window->Close();
  if (mode == UIShowMode::HideOther) {
    for (const Ref<BaseWindow>& other : Snapshot(currentShowWindows_)) other->Show();
  }
  // `Close` may still be playing its animation, but the name is free from here on, so the next
  // `ShowWindow` makes a new window instead of reviving this one.
  if (!window->IsResident) RemoveWindow(*window);
}

void UIManager::CloseAllWindow(std::string_view exceptWindow) {
  for (const Ref<BaseWindow>& window : Snapshot(allWindows_)) {
    if (window->WindowName() != exceptWindow) CloseWindow(window->WindowName());
  }
}

void UIManager::UnloadWindow(std::string_view windowName) {
  if (const Ref<BaseWindow> window = FindWindow(windowName)) window->ReleaseWindow();
}

void UIManager::UnLoadAllWindow() {
  for (const Ref<BaseWindow>& window : Snapshot(allWindows_)) window->ReleaseWindow();
  windowStack_.clear();
}

void UIManager::RemoveWindow(const BaseWindow& window) {
  for (Windows* windows : {&allWindows_, &currentShowWindows_}) {
    const Ref<BaseWindow> entry = windows->ValueOr(window.WindowName());
    // Compared by identity as well as by name, so a window that finishes late leaves its
    // successor's entry alone. An emptied entry goes too.
    if (!entry || entry.Get() == &window) windows->erase(window.WindowName());
  }
}

bool UIManager::IsShowWindow(std::string_view windowName) const {
  return static_cast<bool>(currentShowWindows_.ValueOr(windowName));
}

bool UIManager::IsShowWindowOver(std::string_view windowName, const BaseWindow& window) const {
  const Ref<BaseWindow> other = currentShowWindows_.ValueOr(windowName);
  if (!other || other.Get() == &window) return false;
  const UILayer layer = other->UiType.uiLayer;
  if (layer != window.UiType.uiLayer) return layer > window.UiType.uiLayer;
  // Sibling indices mean something only under one parent, so they decide only within a layer.
  return other->GetNode().SiblingIndex() > window.GetNode().SiblingIndex();
}

std::vector<std::string> UIManager::ShownWindows() const {
  std::vector<std::string> names;
  for (const Ref<BaseWindow>& window : Snapshot(currentShowWindows_)) names.push_back(window->WindowName());
  return names;
}

bool UIManager::HaveVisibleWindowExceptParam(std::string_view windowName) const {
  return std::ranges::any_of(Snapshot(allWindows_), [&](const Ref<BaseWindow>& window) {
    const UILayer layer = window->UiType.uiLayer;
    const bool coversScreen = layer != UILayer::Effect && layer != UILayer::Notice && window->WindowName() != "HoldBar";
    return coversScreen && window->IsVisible() && window->WindowName() != windowName;
  });
}

bool UIManager::HasVisibleWindowOn(UILayer layer) const {
  return std::ranges::any_of(Snapshot(currentShowWindows_), [layer](const Ref<BaseWindow>& window) {
    return window->IsVisible() && window->UiType.uiLayer == layer;
  });
}

void UIManager::AddUIShowQueue(const std::string& windowName) {
  // `GetWindow` makes the window if need be, so queueing also loads it, and a name that cannot be
  // made is not queued. A name already waiting is not added twice.
  if (GetWindow(windowName) && std::ranges::count(showWindowQueue_, windowName) == 0) {
    showWindowQueue_.push_back(windowName);
  }
}

// Shows the next queued window and lets its hide event call this again. With A and B queued, the
// first call shows A, A's hiding shows B, and B's hiding finds the queue empty, which ends the
// chain with no subscription left.
void UIManager::ShowUIQueue() {
  showWindowQueueEvent_.Dispose();
  if (showWindowQueue_.empty()) return;
  const std::string windowName = showWindowQueue_.front();
  showWindowQueue_.pop_front();
  const std::string topic = fmt::format("{}{}", windowName, ConstDefine::WindowOnHide);
  // Subscribed before the window shows, so that a hide during `ShowWindow` is not missed.
  showWindowQueueEvent_ = Bus::Subscribe(*this, Topic<Ref<BaseWindow>>{topic}, [this] { ShowUIQueue(); });
  ShowWindow(windowName);
}

Ref<Node> UIManager::ShowTip(std::string_view tipName) {
  return RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, tipName, GetUILayerTransform(UILayer::Popup));
}

void UIManager::ResetSortingOrder(BaseWindow& window) {
  // Takes back the previous raise, so only the difference is applied. A renderer at 5 in the
  // template goes to 105 on `HUD`; after a move to `Popup` it gets 300 - 100 and stands at 305. A
  // repeat on the same layer adds 0.
  const int alreadyRaised = std::exchange(window.raisedOrder_, GetBaseSortingOrderByLayer(window.UiType.uiLayer));
  Util::ResetSortingOrder(window.GetNode(), window.UiType.uiLayer, -alreadyRaised);
}

Ref<BaseWindow> UIManager::FindOrMake(std::string_view windowName, const Args& args) {
  const Ref<BaseWindow> window = FindWindow(windowName);
  return window ? window : PreLoadWindow(windowName, args);
}

Ref<BaseWindow> UIManager::Make(std::string_view windowName, std::string_view templateName, const Args& args) {
  const Ref<Node> node =
      RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, templateName, GetUILayerTransform(UILayer::HUD));
  if (!node) return {};
  node->SetName(std::string(windowName));
  FillHeight(node->Rect());
  const Ref<BaseWindow> window = node->Get<BaseWindow>();
  if (!window) {
    Log::Info("Error {} GetComponent:BaseWindow is Null!", windowName);
    node->Destroy();
    return {};
  }
  // The key is the node's name, which `RemoveWindow` looks up later. Registering before `PreLoad`
  // lets code that runs in there find the window by name.
  allWindows_[node->Name()] = window;
  try {
    window->PreLoad(args);
  } catch (...) {
    // Half a window would cover the screen for good.
    node->Destroy();
    throw;
  }
  // The layer is read only after `PreLoad`, so a `UiType` set during it decides the parent. Until
  // then the node hangs under `HUD`.
  MoveToLayer(*window, window->UiType.uiLayer);
  return window;
}

void UIManager::MoveToLayer(BaseWindow& window, UILayer layer) {
  window.UiType.uiLayer = layer;
  window.GetNode().SetParent(GetUILayerTransform(layer));
  if (window.IsVisible()) ResetSortingOrder(window);
}

void UIManager::ShowByMode(BaseWindow& window) {
  if (window.IsVisible()) return;
  const UIShowMode mode = window.UiType.uiShowMode;
  currentShowWindows_.erase(window.WindowName());
  ResetSortingOrder(window);
  // A `HideOther` window is not recorded as shown: the loop below therefore cannot close it, and
  // `IsShowWindow` is false for it.
  if (mode != UIShowMode::HideOther) currentShowWindows_.Add(window.WindowName(), window);
  if (mode == UIShowMode::ReverseChange) {
    if (const Ref<BaseWindow> top = TopOfStack()) top->Close();
    windowStack_.push_back(window.WindowName());
  }
  window.Show();
  if (mode == UIShowMode::HideOther) {
    for (const Ref<BaseWindow>& other : Snapshot(currentShowWindows_)) other->Close(false);
  }
}

Ref<BaseWindow> UIManager::TopOfStack() const {
  return windowStack_.empty() ? nullptr : FindWindow(windowStack_.back());
}

bool UIManager::Deliver(std::string_view wndName, UIMsgType msgType, const UIMsgParams& paramLst) {
  const Ref<BaseWindow> window = FindWindow(wndName);
  if (!window) {
    Log::Warning("发送 {} 消息失败，{} 尚未打开", msgType, wndName);
    return false;
  }
  window->OnWndMsg(msgType, paramLst);
  return true;
}

}  // namespace Zorvik::UI
