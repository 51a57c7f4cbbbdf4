/*
 * Shows one model for each look of a role as pages of a scroller and leads through skin, hair and
 * clothes in turn. ShowApprearance fills the pages for one step, the end of a scroll sets
 * currentPageIndex, and Confirm copies that page's model to the role. After a short delay
 * AfterConfirm starts the next step or, after the clothes, the closing dialogue. roleMapItems
 * keeps a role's models from step to step, while curShowModelLst holds those on show, in page
 * order. A typed command changes the role, and Rebuild starts again from the skin.
 */
#include "characters/ModelShowView.h"

#include <fmt/format.h>

#include "characters/ModelShowManager.h"
#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/timer/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/widgets/ScrollPageComponent.h"
#include "ui/window/UIRoot.h"

namespace Zorvik {

namespace {

const RegisterComponent<ModelShowView> kRegistration("ModelShowView");

constexpr std::string_view kMusic = "music_fiction_0";
constexpr std::string_view kChosenSound = "sound_fiction_clothing_happy";
constexpr std::string_view kChooseEffect = "effect_rehandling_choose";
constexpr std::string_view kSelectImage = "selectImg";
constexpr int kHallTab = 1;
constexpr Vec2 kSureButtonSize{570, 160};
constexpr float kFlagDimmed = 0.4f;
/// The page scroller's own time, from the template.
constexpr float kFlagFadeSeconds = 0.3f;
// Below zero on purpose: the height is clamped at 0, so the mask stays shut for a moment before it
// opens.
constexpr float kMaskFrom = -300;
constexpr float kMaskSeconds = 1.5f;
constexpr float kEffectScale = 200;
constexpr float kFlagDelay = 0.01f;
constexpr float kConfirmSeconds = 1.33f;
constexpr float kBottomHideSeconds = 3;
constexpr float kHideableSeconds = 5;
constexpr float kEnlarge = 100;
constexpr int kPlayerRoleId = 1;
/// Above the backdrop and below the controls, which have a canvas of their own.
constexpr int kModelOrder = 1;

std::string_view Prompt(ApprearancePos pos) {
  switch (pos) {
    case ApprearancePos::Skin: return "Choose my look.";
    case ApprearancePos::Hair: return "Choose my hairstyle.";
    default: return "Choose my clothes.";
  }
}

void GoHome() {
  ModelShowManager::Instance().ResetData();
  GameDriver::Instance().GoBackToHallScene(kHallTab);
}

void FadeSelect(const Ref<Node>& flag, float alpha, float seconds) {
  if (!flag) return;
  if (const auto select = flag->Find<Image>(kSelectImage)) Tween::Fade(select, alpha, seconds);
}

void SetSelectAlpha(const Ref<Node>& flag, float alpha) {
  if (const auto select = flag->Find<Image>(kSelectImage)) select->SetColor(Color::White().WithAlpha(alpha));
}

}  // namespace

void ModelShowView::Init() {
  // Must come before BindControls, which uses the scroller found here.
  FindWidgets();
  BindControls();
  curPosition = ApprearancePos::Skin;
  RoleManager& roles = RoleManager::Instance();
  for (const auto& [roleId, role] : roles.Roles()) {
    const auto spares = roles.SpareModels(roleId);
    // Spare models are hidden and moved under the page content before any step asks for one.
    for (auto spare = spares.rbegin(); spare != spares.rend(); ++spare) {
      if (!*spare) continue;
      (*spare)->ShowOrHide(false);
      (*spare)->SetParent(roleItemContent, false, true);
    }
  }
}

void ModelShowView::FindWidgets() {
  scrollPageComponent = FindDeep<UI::ScrollPageComponent>("scrollPageComponent");
  roleItemContent = FindDeep("roleItemContent");
  flagTemplate = FindDeep("flagTemplate");
  apprearanceObj = FindDeep("apprearanceObj");
  appearanceFrame = FindDeep("appearanceFrame");
  curPageFlag = FindDeep("curPageFlag");
  dialogueNoRoleObj = FindDeep("dialogueNoRoleObj");
  chooseClothAnimaObj = FindDeep("chooseClothAnimaObj");
  renderTexture2 = FindDeep("renderTexture2");
  roleMaskRectrans = FindDeep("roleMaskRectrans");
  gmText = FindDeep<InputField>("gmText");
  apprearanceText = FindDeep<Text>("apprearanceText");
  curChoiceText = FindDeep<Text>("curChoiceText");
  bgImg = FindDeep<Graphic>("bgImg");
  startLogueController = FindDeep<Animator>("startLogueController");
  noRoleStartLogueController = FindDeep<Animator>("noRoleStartLogueController");
  noRoleOptionAnimaController = FindDeep<Animator>("noRoleOptionAnimaController");
  hideSlideController = FindDeep<Animator>("hideSlideController");
  apprearanceController = FindDeep<Animator>("apprearanceController");
  // Read once here for the delay in AfterConfirm; without the animator there is no delay.
  dialogueSeconds = startLogueController ? startLogueController->Length() : 0;
}

void ModelShowView::BindControls() {
  BindButton("homeBtn", GoHome);
  BindButton("hideClickUp", [this] { SlideHideable(); });
  BindButton("hideClickDown", [this] { SlideHideable(); });
  pickBtn = BindButton("pickBtn", [this] { ToggleBottom(); });
  leftBtn = BindButton("leftBtn", [this] { scrollPageComponent->NextPage(false); });
  rightBtn = BindButton("rightBtn", [this] { scrollPageComponent->NextPage(true); });
  // This button has its own sound in place of the usual one.
  apprearanceSureBtn = BindSilentButton("apprearanceSureBtn", [this] {
    PlaySound(kChosenSound, false);
    Confirm();
  });
  gmBtn = BindButton("gmBtn", [this] { RunCommand(); });
  // Switches between white and black; from any other colour it goes to white first.
  BindButton("colorChange",
             [this] { bgImg->SetColor(bgImg->GetColor() == Color::White() ? Color::Black() : Color::White()); });
  BindButton("reStartBtn", [this] { Rebuild(); });
  BindButton("againBtn", [this] { Rebuild(); });
  BindButton("townBtn", GoHome);

  scrollPageComponent->onScrollStart.Add(*this, [this](int page) {
    // currentPageIndex is still the page being left, since it changes only when the scroll ends.
    // The bounds are tested because ShowFlags makes the flags a moment after the pages, so the
    // list can be shorter than the page count.
    if (currentPageIndex < static_cast<int>(flagItemList.size()))
      FadeSelect(flagItemList[currentPageIndex], kFlagDimmed, kFlagFadeSeconds);
    if (page < static_cast<int>(flagItemList.size())) FadeSelect(flagItemList[page], 1, kFlagFadeSeconds);
  });
  scrollPageComponent->onScrollEnd.Add(*this, [this](int page) {
    // Pages count from 0, so page 2 of 5 reads "Choice 3/5".
    curChoiceText->SetText(fmt::format("Choice {}/{}", page + 1, scrollPageComponent->ItemNum()));
    currentPageIndex = page;
    RefreshPanel();
  });
}

void ModelShowView::OnShow() {
  PlayMusic(kMusic, true);
  apprearanceObj->SetActive(false);
  dialogueNoRoleObj->SetActive(false);
  roleMaskRectrans->Rect().SetSize(UI::UIRoot::uiSize);
  renderTexture2->Rect().SetSize(UI::UIRoot::uiSize);
  const auto& mods = ConfigManager::Instance().roleModDict;
  // A role missing from the table is replaced by the table's first one; with an empty table
  // nothing is shown.
  if (!mods.empty()) ShowApprearance(mods.contains(curRoleId) ? curRoleId : mods.begin()->first, curPosition);
}

void ModelShowView::OnClose() {
  roleMapItems.clear();
  BaseWindow::OnClose();
}

void ModelShowView::Update() {
  ModelShowManager::Instance().UpdateBottomUI();
  ModelShowManager::Instance().UpdateGameMode();
}

std::vector<Ref<RoleItem>>& ModelShowView::ModelsOf(int roleId) {
  // Returned by reference, so that ShowApprearance can add to the list that is kept.
  return roleMapItems[roleId];
}

Ref<RoleItem> ModelShowView::ModelAt(int index) const {
  // Gives null for an index without a model, as when a role has no looks, so callers test the
  // result.
  return index >= 0 && index < static_cast<int>(curShowModelLst.size()) ? curShowModelLst[index] : nullptr;
}

void ModelShowView::ShowApprearance(int roleId, ApprearancePos position) {
  curShowModelLst.clear();
  currentPageIndex = 0;
  curRoleId = roleId;
  curPosition = position;
  apprearanceText->SetText(Prompt(position));

  const auto looks = ModelShowManager::Instance().GetRoleUseAppreaceData();
  const LookUse* use = looks.Find(roleId);
  // A role without a row gets an empty list, and the loop below then shows no models.
  apprearanceArray = use ? use->ValueOr(position) : std::vector<int>{};
  const float scale = ConfigManager::Instance().roleModDict.ValueOr(roleId).modelScale;
  pickBtn->SetActive(true);
  renderTexture2->SetActive(true);
  apprearanceObj->SetActive(true);
  curPageFlag->SetActive(true);
  RoleManager& roles = RoleManager::Instance();
  if (!roles.GetRoleObject(roleId)) return;

  auto& models = ModelsOf(roleId);
  for (int i = 0; i < static_cast<int>(apprearanceArray.size()); ++i) {
    // Models are reused by index and only missing ones are fetched. If the skin step had 3 looks
    // and the hair step has 5, two more are made; if it has 2, the third model stays hidden,
    // because AfterConfirm hid them all.
    if (i >= static_cast<int>(models.size()) || !models[i]) {
      const Ref<RoleItem> model = roles.GetRoleItem(roleId);
      // Stopping here, instead of skipping one, keeps index i of curShowModelLst on the same look
      // as index i of apprearanceArray, which AfterConfirm relies on.
      if (!model) break;
      if (i < static_cast<int>(models.size())) {
        models[i] = model;
      } else {
        models.push_back(model);
      }
      model->SetParent(roleItemContent, false, true);
      model->SetLayer(Layer::UI);
      if (model->skeletonAnimation) {
        model->skeletonAnimation->SetSortingOrder(UI::GetBaseSortingOrderByLayer(UiType.uiLayer) + kModelOrder);
      }
      model->modelRoot->SetName(model->modelRoot->Name() + std::to_string(i));
      // Every role but the player's is mirrored: with a modelScale of 1 its scale is (-100, 100,
      // 100).
      const float mirror = roleId == kPlayerRoleId ? 1 : -1;
      model->modelRoot->SetLocalScale(Vec3(mirror * kEnlarge * scale, kEnlarge * scale, kEnlarge * scale));
    }
    const Ref<RoleItem>& model = models[i];
    model->SetAppearance(position, apprearanceArray[i]);
    // Moving each model to the end in turn leaves the shown ones last and in page order, whatever
    // order they were created in.
    model->modelRoot->SetAsLastSibling();
    model->ShowOrHide(true);
    curShowModelLst.push_back(model);
  }

  scrollPageComponent->Init();
  scrollPageComponent->SetCurrentPage(0);
  RefreshPanel();

  const Ref<Node> mask = roleMaskRectrans;
  // Opens the mask from nothing to the full height of the interface. The callback tests its
  // reference, as the node may go before the tween ends.
  Tween::Value(*this, kMaskFrom, UI::UIRoot::uiSize.y, kMaskSeconds, [mask](float height) {
    if (mask) mask->Rect().SetSize({UI::UIRoot::uiSize.x, std::max(height, 0.0f)});
  });
  ShowChooseEffect();
  AddTimer(kFlagDelay, [this] { ShowFlags(); });
}

void ModelShowView::ShowChooseEffect() {
  // Created on first use and kept. If it cannot be created, the step goes on without it and the
  // next step tries again.
  if (!effectChooseObj) {
    effectChooseObj = EffectManager::Instance().Play2DEffect(kChooseEffect, GetNode(), UiType.uiLayer, 0, 1);
    if (!effectChooseObj) return;
    effectChooseObj->SetLocalScale(kEffectScale);
    effectChooseObj->SetLocalPosition(Vec3(0, -UI::UIRoot::uiSize.y / 2, 0));
  }
  // The kept effect is still active from the step before, so it is switched off first to be
  // activated anew.
  effectChooseObj->SetActive(false);
  effectChooseObj->SetActive(true);
}

void ModelShowView::ShowFlags() {
  const int pages = scrollPageComponent->ItemNum();
  curChoiceText->SetText(fmt::format("Choice {}/{}", scrollPageComponent->RealPageIndex() + 1, pages));
  // All flags are hidden and then as many shown as there are pages: 5 flags and 3 pages leave two
  // hidden. Flags are never destroyed.
  for (const Ref<Node>& flag : flagItemList) flag->SetActive(false);
  for (int i = 0; i < pages; ++i) {
    if (i >= static_cast<int>(flagItemList.size())) {
      flagItemList.push_back(flagTemplate->Clone(Ref<Node>(flagTemplate->Parent())));
    }
    // Needed for new flags as well, since the template they are cloned from is switched off at the
    // end of the first call.
    flagItemList[i]->SetActive(true);
    // The first flag is the bright one because every step starts on page 0.
    SetSelectAlpha(flagItemList[i], i == 0 ? 1 : kFlagDimmed);
  }
  flagTemplate->SetActive(false);
}

void ModelShowView::RefreshPanel() {
  apprearanceSureBtn->GetNode().Rect().SetSize(kSureButtonSize);
  if (const Ref<RoleItem> model = ModelAt(currentPageIndex)) model->Play("idle", true, false);
}

void ModelShowView::Confirm() {
  const Ref<RoleItem> model = ModelAt(currentPageIndex);
  RoleObject* role = RoleManager::Instance().FindRole(curRoleId);
  // Without a model on this page or without the role, the press does nothing and the controls stay
  // up.
  if (!model || !role) return;
  // With the buttons gone, the choice cannot be confirmed twice or paged away while the laugh
  // plays.
  for (const Ref<Button>& button : {apprearanceSureBtn, leftBtn, rightBtn, pickBtn}) button->SetActive(false);
  appearanceFrame->SetActive(false);
  curPageFlag->SetActive(false);
  model->Play("laugh", true, false);
  chooseClothAnimaObj->SetActive(true);
  // The role takes over the chosen look before the record is saved, so that the new look is there
  // to be saved.
  role->CopyItem(*model);
  SaveRoleRecord();
  AddTimer(kConfirmSeconds, [this] { AfterConfirm(); });
}

void ModelShowView::AfterConfirm() {
  chooseClothAnimaObj->SetActive(false);
  // pickBtn is not among them; ShowApprearance switches it on again for the next step.
  for (const Ref<Button>& button : {apprearanceSureBtn, leftBtn, rightBtn}) button->SetActive(true);
  appearanceFrame->SetActive(true);
  const Ref<RoleItem> chosen = ModelAt(currentPageIndex);
  // The clothes are left out, as no further step builds on them. The index is tested again because
  // time has passed since the press.
  if (chosen && curPosition != ApprearancePos::Cloth && currentPageIndex < static_cast<int>(apprearanceArray.size())) {
    RoleManager::Instance().ChangeAllAppreance(curRoleId, curPosition, apprearanceArray[currentPageIndex]);
  }
  // Hides every kept model, not just the chosen one, since the next step shows only as many as it
  // needs.
  for (const Ref<RoleItem>& model : ModelsOf(curRoleId)) {
    if (model) model->ShowOrHide(false);
  }
  if (curPosition != ApprearancePos::Cloth) {
    // Relies on the enum's consecutive values: Skin 1 leads to Hair 2 and that to Cloth 3, where
    // the chain ends.
    ShowApprearance(curRoleId, static_cast<ApprearancePos>(ToInt(curPosition) + 1));
    return;
  }
  dialogueNoRoleObj->SetActive(true);
  noRoleStartLogueController->SetEnabled(true);
  for (const Ref<RoleItem>& model : ModelsOf(curRoleId)) {
    if (model) model->ShowOrHide(true);
  }
  ToggleBottom();
  // The options start only when the opening animation of the dialogue has had time to finish.
  AddTimer(dialogueSeconds, [this] { noRoleOptionAnimaController->SetEnabled(true); });
}

void ModelShowView::RunCommand() {
  // "#12" shows role 12 from its skin step. Text without "#", without a number after it, or with a
  // role that is not in the table is ignored.
  const std::string text(Trim(gmText->GetText()));
  if (!text.starts_with('#')) return;
  const auto roleId = ParseNumber<int>(std::string_view(text).substr(1));
  if (!roleId || !ConfigManager::Instance().roleModDict.contains(*roleId)) return;
  // The old role's models are only hidden; they stay in roleMapItems for a return to that role.
  for (const Ref<RoleItem>& model : curShowModelLst) {
    if (model) model->ShowOrHide(false);
  }
  ShowApprearance(*roleId, ApprearancePos::Skin);
}

void ModelShowView::Rebuild() {
  for (const Ref<RoleItem>& model : ModelsOf(curRoleId)) {
    if (model) model->ShowOrHide(false);
  }
  dialogueNoRoleObj->SetActive(false);
  noRoleStartLogueController->SetEnabled(false);
  noRoleOptionAnimaController->SetEnabled(false);
  // The models are disposed of while the list still refers to them; both lists are cleared
  // afterwards, so that ModelAt cannot return a disposed one.
  for (const Ref<RoleItem>& model : ModelsOf(curRoleId)) {
    if (model) model->Dispose();
  }
  roleMapItems.clear();
  curShowModelLst.clear();
  // The order matters: the data is reset, then the roles are set up again, and only then does
  // ShowApprearance ask for new models.
  ModelShowManager::Instance().ResetData();
  RoleManager::Instance().Init();
  ModelShowManager::Instance().PrepareRoleModel([this] { ShowApprearance(curRoleId, ApprearancePos::Skin); });
}

void ModelShowView::ToggleBottom() {
  apprearanceController->SetEnabled(true);
  Node* pickImg = pickBtn->GetNode().TryFindDeep("pickImg");
  if (isPick) {
    if (pickImg) pickImg->SetActive(false);
    apprearanceController->Play("apprearanceAnimaReverse");
    isPick = false;
    // Without this, controls that were just brought back would still vanish when the earlier three
    // seconds ran out.
    hideTimer.Remove();
  } else {
    if (pickImg) pickImg->SetActive(true);
    apprearanceController->Play("apprearanceAnima");
    isPick = true;
    // The callback tests this reference, because the view may be gone when the timer fires.
    const Ref<ModelShowView> self = *this;
    hideTimer = TimerManager::Instance().AddTimer(*this, kBottomHideSeconds, [self] {
      if (self) self->SetBottomUIState(false);
    });
  }
}

void ModelShowView::SetBottomUIState(bool activate) {
  isHide = !activate;
  curPageFlag->SetActive(activate);
  pickBtn->SetActive(activate);
  gmBtn->SetActive(activate);
  gmText->SetActive(activate);
  if (activate) {
    // Forces ToggleBottom into its reverse branch, which plays the animation back, leaves isPick
    // false and stops the hide timer.
    isPick = true;
    ToggleBottom();
  }
}

void ModelShowView::SlideHideable() {
  hideSlideController->SetEnabled(true);
  hideSlideController->Play("hideSlide");
  // A press within the five seconds drops the pending return, so the time counts from the latest
  // press.
  timer.Remove();
  timer = AddTimer(kHideableSeconds, [this] { hideSlideController->Play("hideSlideReverse"); });
}

}  // namespace Zorvik
