/*
 * Shows the failed-purchase notice through one window that is reused while it is up, and takes its
 * picture from the promotion found for the product.
 */
#include "economy/shop/PayFailPopView.h"

#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/ui/graphics/Image.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<PayFailPopView> kRegistration("PayFailPopView");

}  // namespace

void PayFailPopView::Open(std::string_view productId) {
  UIManager& windows = UIManager::Instance();
  // InitView runs on both paths, so a window already showing is updated for the latest product.
  const auto view = windows.IsShowWindow("PayFailPopView") ? windows.GetWindow<PayFailPopView>("PayFailPopView")
                                                           : windows.ShowWindow<PayFailPopView>("PayFailPopView");
  if (view) view->InitView(productId);
}

void PayFailPopView::Init() {
  UiType.uiLayer = UILayer::Notice;
  BindButton("closeBtn", [this] { Close(); });
  BindButton("sureBtn", [this] { Close(); });
}

void PayFailPopView::InitView(std::string_view productId) {
  const PromotionData promotion = ConfigManager::Instance().GetPromotionDataByProductId(productId);
  // With no banner named, or a sprite that does not load, the icon keeps the picture it had.
  if (promotion.bannerIcon.empty()) return;
  if (auto sprite = RTexture::Instance().LoadSprite(promotion.bannerIcon)) FindDeep<Image>("Icon")->SetSprite(sprite);
}

}  // namespace Zorvik::UI
