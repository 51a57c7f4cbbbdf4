#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::UI {

// A higher layer draws over a lower one; its sorting order is its value times 100.
ENGINE_ENUM(UILayer, Effect, HUD, Mask, Popup, Guide, Loading, Notice, AdTest);

/// `ReverseChange` windows form a stack of which only the top shows; a `HideOther` window closes all the rest.
enum class UIShowMode { Normal, ReverseChange, HideOther };
enum class UIShowAnim { Normal, Pop, PopBounce };
enum class UICloseAnim { Normal, Push };

/// Where and how a window shows.
struct UIType {
  UILayer uiLayer = UILayer::HUD;
  UIShowMode uiShowMode = UIShowMode::Normal;
  UIShowAnim uiShowAnim = UIShowAnim::Normal;
  UICloseAnim uiCloseAnim = UICloseAnim::Normal;

  /// Grows in with a sound and shrinks away.
  static constexpr UIType PopUp(UILayer layer = UILayer::Popup) {
    return {layer, UIShowMode::Normal, UIShowAnim::Pop, UICloseAnim::Push};
  }
};

constexpr int GetBaseSortingOrderByLayer(UILayer layer) {
  return ToInt(layer) * 100;
}

}  // namespace Zorvik::UI
