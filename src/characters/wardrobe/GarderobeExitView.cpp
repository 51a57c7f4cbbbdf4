/*
 * Runs the prompt shown when the wardrobe closes with changes not kept. Init binds the buttons
 * once, then InitView picks the layout, and for a purchase FillCart lists the cart held by
 * GarderobeManager. Saving, or paying and then saving, hides the panel and hands CloseView to
 * SaveGarderobe, which calls it when the model's laugh is over. Leaving without keeping anything
 * goes to CloseView directly.
 */
#include "characters/wardrobe/GarderobeExitView.h"

#include "characters/wardrobe/CartPayment.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/LookText.h"
#include "core/TextEnum.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {

namespace {

const RegisterComponent<GarderobeExitView> kRegistration("GarderobeExitView");

constexpr float kKeepLookHeight = 536;
constexpr float kBuyCartHeight = 827;
constexpr float kFadedMask = 0.01f;

}  // namespace

void GarderobeExitView::Init() {
  UiType = UI::UIType::PopUp();
  mask = FindDeep<Graphic>("mask");
  title = FindDeep<Text>("Title");
  content = FindDeep<Text>("Content");
  totalPrice = FindDeep<Text>("TotalPrice");
  bg = FindDeep("bg");
  shoppingCarScroll = FindDeep("shoppingCarScroll");
  shoppingCarContent = shoppingCarScroll->Find("Viewport/Content");
  shoppingCarItemInfo = FindDeep("shoppingCarItemInfo");
  shoppingCarItemInfo->SetActive(false);
  title->SetText(TextEnum::GarderobeExitView_Title);
  content->SetText(TextEnum::GarderobeExitView_Content);

  BindButton("CloseBtn", [this] { Close(); });
  saveBtn = Ref<Node>(&BindButton("SaveBtn", [this] { OnSaveBtnClick(); })->GetNode());
  BindButton("ForceExitBtn", [this] { CloseView(); });
  buyAndExitBtn = Ref<Node>(&BindButton("BuyExitBtn", [this] { OnBuyAndExitBtnClick(); })->GetNode());
}

void GarderobeExitView::InitView(int type) {
  if (type != kKeepLook && type != kBuyCart) return;
  const bool buys = type == kBuyCart;
  saveBtn->SetActive(!buys);
  buyAndExitBtn->SetActive(buys);
  shoppingCarScroll->SetActive(buys);
  bg->Rect().SetHeight(buys ? kBuyCartHeight : kKeepLookHeight);
  if (!buys) return;
  FillCart();
  totalPrice->SetText(GarderobeManager::Instance().GetShoppingCarItemsCost(false));
}

void GarderobeExitView::FillCart() {
  // The old rows go first, so that filling twice does not list a look twice.
  shoppingCarContent->DestroyChildren();
  for (const auto& [pos, look] : GarderobeManager::Instance().ShoppingCarInfoDic) {
    const Ref<Node> row = shoppingCarItemInfo->Clone(shoppingCarContent);
    row->SetActive(true);
    // Without a sprite the row keeps the picture of its template.
    if (auto sprite = RTexture::Instance().LoadSprite(look.icon)) {
      row->Find<Image>("shoppingCarIcon")->SetSprite(std::move(sprite));
    }
    const auto name = row->Find<Text>("shoppingCarItemInfoTxt");
    name->SetText(look.name);
    name->GetNode().SetActive(false);
    row->FindDeep<Text>("shoppingCarItemPriceTxt")->SetText(LookNumber(look.cost));
  }
}

void GarderobeExitView::CloseView() {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  wardrobe.OnGarderobeViewClose.Emit();
  // Emptied after the call, so the wardrobe window's own RaiseViewClose finds no handlers left and
  // they run once a leave.
  wardrobe.OnGarderobeViewClose.Clear();
  GameDriver::Instance().ExitGarderobe(wardrobe.RealEnterType());
  Close();
}

void GarderobeExitView::HidePanel() {
  bg->SetActive(false);
  mask->SetColor(mask->GetColor().WithAlpha(kFadedMask));
}

void GarderobeExitView::OnSaveBtnClick() {
  HidePanel();
  GarderobeManager::Instance().SaveGarderobe([view = Ref<GarderobeExitView>(this)] {
    // This runs 1.5 seconds after the click, so the view is tested before it is used.
    if (view) view->CloseView();
  });
}

void GarderobeExitView::OnBuyAndExitBtnClick() {
  // False covers both a shortage of diamonds and a payment that did not go through; the prompt
  // then stays open and no look is recorded as owned.
  if (!PayForCart()) return;
  HidePanel();
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  // Records the looks as owned and empties the cart, and must follow the payment because it checks
  // none itself.
  wardrobe.BuyAllAppearanceSuccess();
  wardrobe.SaveGarderobe([view = Ref<GarderobeExitView>(this)] {
    if (view) view->CloseView();
  });
}

}  // namespace Zorvik
