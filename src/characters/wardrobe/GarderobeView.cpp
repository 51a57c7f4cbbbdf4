/*
 * Drives the wardrobe window: the tabs of looks, the cart, the diamond count, the guides and the
 * ways out. Init finds the widgets, binds the buttons, hands its handlers to GarderobeManager and
 * then sets up the role; GarderobeManager::Inited later calls OnViewInited, which starts the music
 * and the opening. The cart and the saved flag live in the manager, so the window and its exit
 * prompt work from the same state. A leave may come from the close button, the prompt or the start
 * of a level, and RaiseViewClose keeps the close handlers to one run.
 */
#include "characters/wardrobe/GarderobeView.h"

#include <algorithm>

#include "characters/RoleManager.h"
#include "characters/wardrobe/GarderobeExitView.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/ShoppingCarInfo.h"
#include "characters/wardrobe/ShowItemInfo.h"
#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "core/save/CommonServerData.h"
#include "core/util/Collections.h"
#include "core/util/GameUtils.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/widgets/CameraRenderTexture.h"
#include "ui/widgets/TouchCheck.h"
#include "ui/window/UIManager.h"

namespace Zorvik {

namespace {

const RegisterComponent<GarderobeView> kRegistration("GarderobeView");

constexpr std::string_view kMusic = "music_match_1";
constexpr std::string_view kChangeEffect = "effect_rehandling_choose";
constexpr std::string_view kClickEffect = "effect_click_invalid";
constexpr Vec3 kChangeEffectPosition{0, 153, 0};
/// The petals are drawn at a two-hundredth of their size, as the model viewer shows them.
constexpr float kChangeEffectScale = 200;
constexpr float kClickEffectScale = 80;
constexpr int kClickEffectOrder = 999;
constexpr float kModelFadeSeconds = 0.6f;
constexpr float kDiamondCountSeconds = 0.2f;
// Values of openGarderobeCount. From 0 with isFirstLogin false, the first visit sees 0; leaving
// for a level makes it 1 and sets the flag, and the next Init makes it 2, so the second guide
// belongs to 2 and no visit opens with 1.
constexpr int kFirstVisit = 0;
constexpr int kSecondVisit = 2;

}  // namespace

// lastDiamondNum starts at the count the player has now, so that the first change counts on from
// it.
GarderobeView::GarderobeView()
    : lastDiamondNum(ItemManager::Instance().GetItemCount(Item::Diamond)),
      expressAnimationDic{{RoleExpressType::None, "idle"},        {RoleExpressType::Smile, "smile"},
                          {RoleExpressType::Laughing, "laugh"},   {RoleExpressType::Angry, "angry"},
                          {RoleExpressType::Depressed, "sad"},    {RoleExpressType::Astonished, "surprise"},
                          {RoleExpressType::Shy, "shy"},          {RoleExpressType::Weep, "crying"},
                          {RoleExpressType::Blink, "blink"},      {RoleExpressType::BreastShaking, "breastshaking"},
                          {RoleExpressType::Thinking, "thinking"}},
      firstGuideStrs{
          "You can get diamonds to change clothes by playing puzzles. Let's get started, he's already "
          "waiting for you!"},
      secondGuideStrs{"Put on your clothes now! You can come back to play puzzles or get more costumes anytime!"} {}

GarderobeView::~GarderobeView() = default;

void GarderobeView::Init() {
  CommonServerData& common = CommonData();
  // Visits are counted only once isFirstLogin is true, which OnGotoEliminate sets. Reopening the
  // wardrobe before that keeps the count at 0 and brings the first guide again.
  if (common.isFirstLogin) ++common.openGarderobeCount;
  SaveCommonData();

  AddEvent(ConstDefine::Event_DiamondChange, [this](int value) { OnDiamondChange(value); });
  AddEvent(ConstDefine::Event_GarderobeCollider, [this](const std::string& part) { OnColliderRole(part); });
  AddEvent(ConstDefine::Event_OnStartEnterLevel, [this](int level) { OnGotoEliminate(level); });

  anim = GetNode().Get<Animator>();
  // Kept off so that no state plays by itself; PlayViewAnim turns it on with the first state asked
  // for.
  if (anim) anim->SetEnabled(false);
  FindWidgets();
  // The model starts invisible, and OnViewInited fades it in on a visit without a guide.
  modeImage->SetColor(modeImage->GetColor().WithAlpha(0));
  for (const Ref<Node>& hidden : {showItemsInfo, shoppingCarItemInfo, shoppingCarScroll, saveGroup, buyGroup,
                                  chooseClothAnima, roleMask, appearanceMask, gameBtnMask}) {
    hidden->SetActive(false);
  }
  BindButtons();
  currentLevelText->SetText(EliminateManager::Instance().Prepare2Level());
  diamondTxt->SetText(ItemManager::Instance().GetItemCount(Item::Diamond));
  ShowCartCount(0);

  GarderobeManager& wardrobe = GarderobeManager::Instance();
  // Assigning replaces the handler of an earlier window, while the two signals further down add to
  // theirs.
  wardrobe.OnShoppingCarRefresh = [this](int pos) { RefreshShoppingCar(pos); };
  wardrobe.OnViewInited = [this] { OnViewInited(); };
  wardrobe.OnBackGroudChanged = [this](int id) { ChangeBackground(id); };
  wardrobe.OnAppearanceChoosed.Add(*this, [this](const AppearanceInfoData& aid) { OnItemChoose(aid); });
  wardrobe.OnAppearanceBuySuccess.Add(*this, [this](const AppearanceInfoData& aid) { OnItemBought(aid); });

  // Needs the widgets, the bound tabs and the handlers above, because it clicks through the tabs
  // itself.
  InitRole(wardrobe.curRoleId);

  if (const Ref<Node> effect =
          EffectManager::Instance().Play2DEffect(kChangeEffect, changedEffect, UILayer::Effect, 0, 1)) {
    effect->SetLocalPosition(kChangeEffectPosition);
    effect->SetLocalScale(kChangeEffectScale);
    effect->SetActive(true);
  }
  // Only the holder is switched off; the effect in it stays active, so switching the holder on is
  // enough to show it.
  changedEffect->SetActive(false);
}

// Runs before BindButtons and InitRole, which take these references as found. The lookups go by
// node name and path, so a node renamed or moved in the template needs the same change here, and
// an area must be found before the widgets looked up inside it.
void GarderobeView::FindWidgets() {
  Node& window = GetNode();
  modeImage = Find<RawImage>("modeImage");
  modeCanvas = modeImage->GetNode().Get<Canvas>();
  changedEffect = Find("changedEffect");
  topArea = Find("topArea");
  diamondTxt = topArea->FindDeep<Text>("diamondTxt");
  closeWindowBtn = topArea->Find<Button>("closeWindowBtn");
  addDiamondBtn = topArea->FindDeep<Button>("addDiamondBtn");
  showBtnsArea = Find("showBtnsArea");
  showSkinBtn = showBtnsArea->Find<Button>("showSkinBtn");
  showHairBtn = showBtnsArea->Find<Button>("showHairBtn");
  showClothBtn = showBtnsArea->Find<Button>("showClothBtn");
  showBackgroudBtn = showBtnsArea->Find<Button>("showBackgroudBtn");
  showSkinBtnBg = showBtnsArea->Find("showSkinBtnBg");
  showHairBtnBg = showBtnsArea->Find("showHairBtnBg");
  showClothBtnBg = showBtnsArea->Find("showClothBtnBg");
  showAppearanceArea = Find("showAppearanceArea");
  showAppearanceScrollContent = showAppearanceArea->Find("Viewport/Content");
  showItemsInfo = showAppearanceArea->Find("showItemsInfo");
  LeftCenterArea = Find("LeftCenterArea");
  showRoleModelBtn = LeftCenterArea->Find<Button>("showRoleModelBtn");
  locateRoleModelBtn = LeftCenterArea->Find<Button>("locateRoleModelBtn");
  shoppingCarBtn = LeftCenterArea->Find<Button>("shoppingCarBtn");
  shoppingCarCountTxt = shoppingCarBtn->GetNode().Find<Text>("shoppingCarCountTxt");
  shoppingCarScroll = Find("LeftCenterArea/shoppingCarScroll");
  shoppingCarScrollContent = shoppingCarScroll->Find("Viewport/Content");
  // Read before any button is bound, so this is the height that the layout gives the list.
  shoppingCarMaxHeight = shoppingCarScroll->Rect().Size().y;
  shoppingCarItemInfo = Find("LeftCenterArea/shoppingCarItemInfo");
  rightDownArea = Find("rightDownArea");
  gameBtn = rightDownArea->Find<Button>("gameBtn");
  currentLevelText = rightDownArea->Find<Text>("gameBtn/currentLevelText");
  CenterDownArea = Find("CenterDownArea");
  saveBtn = Find<Button>("CenterDownArea/save/saveBtn");
  buyAndSaveBtn = Find<Button>("CenterDownArea/buyAndSave/buyAndSaveBtn");
  saveGroup = Ref<Node>(saveBtn->GetNode().Parent());
  // The parent also holds totalCostTxt, so hiding the group takes the price away with the button.
  buyGroup = Ref<Node>(buyAndSaveBtn->GetNode().Parent());
  shoppingCarCostTxt = Find<Text>("CenterDownArea/buyAndSave/totalCostTxt");
  chooseClothAnima = Find("chooseClothAnima");
  testText = window.FindDeep<Text>("testText");
  dialogueObj = window.FindDeep("dialogueObj");
  dialogBtn = dialogueObj->FindDeep<Button>("dialogBtn");
  talkText = dialogueObj->FindDeep<Text>("talkText");
  bodyRectTf = dialogueObj->FindDeep("dialogueBody");
  roleMask = window.FindDeep("roleMask");
  appearanceMask = window.FindDeep("appearanceMask");
  gameBtnMask = window.FindDeep("gameBtnMask");
  roleMaskCanvas = roleMask->Get<Canvas>();
  appearanceMaskCanvas = appearanceMask->Get<Canvas>();
  bgImage = window.FindDeep<RawImage>("Bg");
  roleCollider = window.FindDeep("roleCollider");
}

void GarderobeView::BindButtons() {
  closeWindowBtn->OnClick(*this, [this] {
    PlaySound("sound_click");
    OnCloseWindowBtnClick();
  });
  addDiamondBtn->OnClick(*this, [] { UI::UIManager::Instance().ShowWindow("ShopView"); });
  showSkinBtn->OnClick(*this, [this] { OpenTab(ToInt(ApprearancePos::Skin), showSkinBtnBg); });
  showHairBtn->OnClick(*this, [this] { OpenTab(ToInt(ApprearancePos::Hair), showHairBtnBg); });
  showClothBtn->OnClick(*this, [this] { OpenTab(ToInt(ApprearancePos::Cloth), showClothBtnBg); });
  shoppingCarBtn->OnClick(*this, [this] { OnShoppingCarBtnClick(); });
  BindButton("CenterDownArea/save/saveBtn", [this] { OnShoppingCarSaveBtnClick(); });
  BindButton("CenterDownArea/buyAndSave/buyAndSaveBtn", [this] { OnShoppingCarBuyBtnClick(); });
  showRoleModelBtn->OnClick(*this, [this] {
    PlaySound("sound_click");
    // The flag still tells the state before the click, so it is turned over only after the
    // animation is chosen: a model on show plays "close".
    PlayViewAnim(isModelShowing ? "close" : "open");
    isModelShowing = !isModelShowing;
  });
  locateRoleModelBtn->OnClick(*this, [this] {
    PlaySound("sound_click");
    if (auto* touch = GetNode().Get<UI::TouchCheck>()) touch->ResetTouchpad();
  });
  dialogBtn->OnClick(*this, [this] { OnDialogBtnClick(); });
  // Only asks for the level; the visit is wound up in OnGotoEliminate, when
  // Event_OnStartEnterLevel arrives.
  gameBtn->OnClick(*this, [] {
    PlaySound("sound_click");
    GameDriver::Instance().GotoGame(GoEliminateOriginType::Garderobe, false);
  });
}

void GarderobeView::OpenTab(int ap, const Ref<Node>& highlight) {
  // Silent until the visit is set up, because InitRole opens the tabs by emitting their clicks.
  if (GarderobeManager::Instance().isInited) PlaySound("sound_click");
  for (const Ref<Node>& bg : {showSkinBtnBg, showHairBtnBg, showClothBtnBg}) bg->SetActive(bg == highlight);
  showAppearanceScrollItem(ap);
}

void GarderobeView::PlayViewAnim(std::string_view state) {
  if (!anim) return;
  if (!anim->IsEnabled()) anim->SetEnabled(true);
  anim->Play(state);
}

// Dresses the window for a role by clicking every visible tab once and then the second one again,
// so that one stays open: three tabs are clicked in the order 0, 1, 2, 1. With a single tab the
// first round is enough.
void GarderobeView::InitRole(int roleId) {
  SetRole(roleId);
  std::vector<Ref<Button>> tabs;
  for (const Ref<Button>& tab : showBtnsArea->GetAllInChildren<Button>()) {
    if (tab->GetNode().IsActiveInHierarchy()) tabs.push_back(tab);
  }
  for (const Ref<Button>& tab : tabs) tab->clicked.Emit();
  if (tabs.size() >= 2) tabs[1]->clicked.Emit();
  // Back from a level, an unpaid look is in the cart again: the visit starts with it unsaved, so that closing asks.
  RefreshSaveButtons();
  // Set after the simulated clicks: from here on tabs make their sound and Update answers presses.
  GarderobeManager::Instance().isInited = true;
  if (CommonData().openGarderobeCount == kFirstVisit) roleMask->SetActive(true);
}

// Counts 0 and 2 lead to a guide, which takes the place of the usual opening. Any other count, 3
// for example, hides the dialogue, plays the opening and fades the model in over 0.6 seconds.
void GarderobeView::OnViewInited() {
  PlayMusic(kMusic, true);
  switch (CommonData().openGarderobeCount) {
    case kFirstVisit: StartFirstGuide(); break;
    case kSecondVisit: StartSecondGuide(); break;
    default:
      dialogueObj->SetActive(false);
      PlayViewAnim("openview");
      Tween::Fade(modeImage, 1, kModelFadeSeconds);
  }
}

void GarderobeView::ChangeBackground(int id) {
  // The image lets go of the old texture before the window does, and the old one is dropped before
  // the next is loaded, so the window does not hold two backgrounds at once. If the load fails,
  // the image is left without a texture.
  bgImage->SetTexture(nullptr);
  bgTexture.reset();
  bgTexture = RTexture::Instance().LoadWebp(ConfigManager::Instance().GetAppearanceInfoData(id).combine, false);
  if (bgTexture) bgImage->SetTexture(bgTexture);
}

void GarderobeView::Update() {
  if (!GarderobeManager::Instance().isInited || !Input::WasPressed()) return;
  // Made at the first press and reused after that; if it could not be made, the next press tries
  // again.
  if (!ClickEffect) {
    ClickEffect = EffectManager::Instance().Play2DEffect(kClickEffect, Ref<Node>(GetNode()), UiType.uiLayer,
                                                         kClickEffectOrder, 1);
    if (!ClickEffect) return;
    // Scaled only when made, since it multiplies the present scale: 1 becomes 80, and a second
    // pass would make it 6400.
    ClickEffect->SetLocalScale(ClickEffect->LocalScale() * kClickEffectScale);
  }
  if (const Ref<Camera> camera = Camera::Main()) {
    const Vec3 point = camera->ScreenToWorldPoint(Input::PointerPosition());
    // Only x and y follow the pointer; the effect keeps its own depth.
    ClickEffect->SetPosition({point.x, point.y, ClickEffect->Position().z});
  }
  // Switching it off and on starts the effect over, even when the last press is still showing.
  ClickEffect->SetActive(false);
  ClickEffect->SetActive(true);
}

void GarderobeView::OnDiamondChange(int value) {
  // The old count is handed over before it is replaced: with 50 on show and 80 arriving, the text
  // runs from 50 to 80, and 80 is the start of the next change.
  GameUtils::ContinueChangeTextNum(diamondTxt, lastDiamondNum, value, kDiamondCountSeconds);
  lastDiamondNum = value;
}

void GarderobeView::OnCloseWindowBtnClick() {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  if (wardrobe.isSaved) {
    // Turned off so that further clicks cannot ask for the same leave again.
    closeWindowBtn->SetInteractable(false);
    GameDriver::Instance().ExitGarderobe(wardrobe.RealEnterType());
    return;
  }
  const auto exit = UI::UIManager::Instance().ShowWindow("GarderobeExitView", UILayer::Popup).As<GarderobeExitView>();
  if (exit) {
    // An empty cart means that the unsaved looks need no payment, so the prompt offers to keep
    // them; otherwise it offers to buy.
    exit->InitView(wardrobe.ShoppingCarInfoDic.empty() ? GarderobeExitView::kKeepLook : GarderobeExitView::kBuyCart);
  }
}

// Reached from OnGotoEliminate and again from OnClose, and the exit prompt emits the same signal.
// Clearing it after the call means that a later pass finds no handlers and does nothing.
void GarderobeView::RaiseViewClose() {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  if (!wardrobe.OnGarderobeViewClose.IsEmpty()) wardrobe.OnGarderobeViewClose.Emit();
  wardrobe.OnGarderobeViewClose.Clear();
}

void GarderobeView::OnGotoEliminate(int /*level*/) {
  gameBtn->SetInteractable(false);
  // Comes before ExitGarderobe, which empties the cart and disposes of the role, so the close
  // handlers still find both in place.
  RaiseViewClose();
  GarderobeManager::Instance().ExitGarderobe();
  CommonServerData& common = CommonData();
  if (!common.isFirstLogin) {
    ++common.openGarderobeCount;
    common.isFirstLogin = true;
    SaveCommonData();
  }
}

void GarderobeView::OnClose() {
  RoleManager::Instance().DestroyRoleModel();
  RaiseViewClose();
  BaseWindow::OnClose();
}

}  // namespace Zorvik
