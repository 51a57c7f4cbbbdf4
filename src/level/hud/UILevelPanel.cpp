/*
 * Finds and wires the level HUD's widgets, then keeps its goals, move counter and bars up to date
 * from bus events, window messages and direct calls. Init makes the goal widgets; CreateTargetItem
 * moves them one at a time into `tarItems_`, where the counting methods look them up, and OnClose
 * empties both. AdjustUI works out where the bars rest and parks them off screen, so it must run
 * before PlayShowSelfAnim slides them in. The low-move blink and the added-moves count share
 * `isOnStepTxtAnim_`, which keeps a blink from starting over either of them.
 */
#include "level/hud/UILevelPanel.h"

#include <array>

#include "core/app/GameDriver.h"
#include "core/save/CommonServerData.h"
#include "core/util/Util.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UIPropItem.h"
#include "level/hud/UITargetItem.h"
#include "match3/board/Board.h"
#include "match3/board/CameraManager.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UILevelPanel> kRegistration("UILevelPanel");

constexpr int kTargetItemCount = 3;
constexpr float kHudIconSize = 128;
constexpr int kWarningMoves = 5;
// The few last moves blink gold on the pink lantern, where a red would not read, and stay gold.
constexpr Color kWaringColor{1, 200 / 255.0f, 87 / 255.0f, 1};
constexpr Color kNormalColor{1, 1, 1, 1};
constexpr float kAddStepScale = 1.3f;
constexpr float kCircleSeconds = 2;
// Where the bars wait, out of sight, until the level's introduction brings them in.
constexpr float kTopBGParkedY = 1400;
constexpr float kBottomBGParkedY = -1350;
constexpr float kBottomExitNudge = 0.5f;

void SetAnchoredY(const Ref<Node>& node, float y) {
  RectTransform& rect = node->Rect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void AllowBoardInput(bool allow) {
  if (Managers::cellInputManager) Managers::cellInputManager->SetAllowOperation(allow);
}

bool IsGaming() {
  return Managers::stateManager && Managers::stateManager->State == LevelState::Gaming;
}

}  // namespace

void UILevelPanel::Init() {
  UiType = {UILayer::HUD, UIShowMode::Normal};
  // Comes first, because the binding, cloning and switch states below all use the nodes it looks
  // up.
  FindWidgets();
  Subscribe();
  BindControls();
  MakeTargetItems();
  propDict_[Item::Hammer] = FindDeep<UIPropItem>("HammerProp");
  propDict_[Item::Cross] = FindDeep<UIPropItem>("CrossProp");
  propDict_[Item::Glove] = FindDeep<UIPropItem>("HandProp");
  for (const auto& [item, button] : propDict_) {
    button->SelectBtn()->OnClick(*this, [this, item] { SelectProp(item); });
    button->AddButton()->OnClick(*this, [this, item] { SelectProp(item); });
  }
  musicOpenObj_->SetActive(CommonData().isOpenMusic);
  musicOffObj_->SetActive(!CommonData().isOpenMusic);
  soundOpenObj_->SetActive(CommonData().isOpenSound);
  soundOffObj_->SetActive(!CommonData().isOpenSound);
  gmObj_->SetActive(GameDriver::Instance().DebugMode);
}

void UILevelPanel::FindWidgets() {
  tragetItemParentTran_ = FindDeep("TragetItemParentTran");
  topBGTran_ = FindDeep("TopBGTran");
  bottomBGTran_ = FindDeep("BottomBGTran");
  topBGFade_ = topBGTran_->Get<CanvasGroup>();
  bottomBGFade_ = bottomBGTran_->Get<CanvasGroup>();
  levelText_ = FindDeep<Text>("LevelText");
  stepText_ = FindDeep<Text>("StepText");
  settingBtn_ = FindDeep<Button>("SettingBtn");
  maskBtn_ = FindDeep<Button>("MaskBtn");
  // Taken before anything recolours the mask: OnShowGameOver overwrites its colour, and
  // OpenOrCloseSetting restores it from here.
  drawerDim_ = maskBtn_->GetNode().Get<Image>()->GetColor();
  settingMaskImg_ = FindDeep<Image>("SettingMaskImg");
  drawer_ = FindDeep("Drawer");
  musicOpenObj_ = FindDeep("MusicOpenObj");
  musicOffObj_ = FindDeep("MusicOffObj");
  soundOpenObj_ = FindDeep("SoundOpenObj");
  soundOffObj_ = FindDeep("SoundOffObj");
  skipBtn_ = FindDeep<Button>("SkipBtn");
  maskObj_ = FindDeep("MaskObj");
  settingMaskMaskObj_ = FindDeep("SettingMaskMaskObj");
  coinTrans_ = FindDeep("CoinTrans");
  coinCountText_ = FindDeep<Text>("CoinCountText");
  adGiftBtn_ = FindDeep("adGiftBtn");
  adGiftPanel_ = FindDeep("adGiftPanel");
  adGiftEnterPos_ = FindDeep("AdGiftEnterPos");
  adGiftStayPos_ = FindDeep("AdGiftStayPos");
  leftBG_ = FindDeep("leftBG");
  gmObj_ = FindDeep("GMObj");
  levelArea_ = FindDeep<InputField>("LevelArea");
  renderTexture_ = FindDeep<RawImage>("renderTexture");
  dialogueObj_ = FindDeep("DialogueObj");
  talkBody_ = FindDeep("TalkBody");
  talkTextComponent_ = FindDeep<Text>("talkTextComponent");
  testText_ = FindDeep<Text>("testText");
}

void UILevelPanel::Subscribe() {
  AddEvent(ConstDefine::Event_ChangeStep, [this](int left) { ChangeStep(left); });
  AddEvent(ConstDefine::Event_UseMagicHammerComplete, [this] { UseMagicComplete(Item::Hammer); });
  AddEvent(ConstDefine::Event_UseMagicBombComplete, [this] { UseMagicComplete(Item::Cross); });
  AddEvent(ConstDefine::Event_UseMagicHandComplete, [this] { UseMagicComplete(Item::Glove); });
  AddEvent(ConstDefine::Event_ShowShopView, [this](bool shown) { OnShowShopView(shown); });
  AddEvent(ConstDefine::Event_ShowGameOver, [this](bool shown) { OnShowGameOver(shown); });
  AddEvent(ConstDefine::Event_ShowAdGift, [this] { OnShowAdGift(); });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string& page) { OnSDKAdClose(page); });
  AddEvent(ConstDefine::Event_DiamondChange, [this](int count) { coinCountText_->SetText(count); });
}

void UILevelPanel::BindControls() {
  BindSilentButton("SettingBtn", [this] { OpenSetting(); });
  BindSilentButton("MaskBtn", [this] { OpenSetting(); });
  // Only the drawer and the shop click; the switches, quit, skip, the gift and the debug entry make no sound.
  BindSilentButton("MusicBtn", [this] { OnClickMusicBtn(); });
  BindSilentButton("SoundBtn", [this] { OnClickSoundBtn(); });
  BindSilentButton("QuitBtn", [this] { Quit(); });
  BindSilentButton("SkipBtn", [this] { Skip(); });
  BindSilentButton("JumpBtn", [this] { RunDebugCommand(); });
  BindSilentButton("adGiftBtn", [this] { OnClickAdGift(); });
  BindButton("AddCoinBtn", [] { UIManager::Instance().ShowWindow("ShopView"); });
}

// The template only serves as a pattern and stays hidden itself; its clones also start hidden,
// until CreateTargetItem gives them a goal.
void UILevelPanel::MakeTargetItems() {
  const Ref<Node> itemTemplate = FindDeep("TargetItemTemplate");
  itemTemplate->SetActive(false);
  for (int i = 0; i < kTargetItemCount; ++i) {
    const Ref<Node> node = itemTemplate->Clone(tragetItemParentTran_);
    node->SetActive(false);
    alltargetItems_.push_back(node->Get<UITargetItem>());
  }
}

void UILevelPanel::OnShow() {
  if (Managers::stepManager) ChangeStep(Managers::stepManager->LeftSteps());
  levelText_->SetText(fmt::format("-{}-", EliminateManager::Instance().Prepare2Level()));
  CreateRole();
  for (const auto& [item, button] : propDict_) SetPropState(item, false);
  coinCountText_->SetText(ItemManager::Instance().GetItemCount(Item::Diamond));
}

void UILevelPanel::OnClose() {
  BaseWindow::OnClose();
  addStepEnd_.Remove();
  adGiftEnterAnimDelayTimer_.Remove();
  maskBtn_->SetActive(false);
  for (const auto& [type, item] : tarItems_) {
    if (item) item->Dispose();
  }
  tarItems_.clear();
  alltargetItems_.clear();
  DisposeRole();
  EliminateManager::Instance().StopJumpAnim();
}

// Parameters are picked by position and type, so a sender has to match the indexes read here;
// Adjust_UI_Anchors, for one, reads 0 and 2 and passes over 1.
void UILevelPanel::OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) {
  switch (msgType) {
    case UIMsgType::LevelPanel_RefreshProp: return RefreshProps();
    case UIMsgType::LevelPanel_HideAdGift: return HideAdGift();
    case UIMsgType::LevelPanel_HideSelf: return PlayHideSelfAnim(paramLst.At<float>(0));
    case UIMsgType::LevelPanel_ShowSelf: return PlayShowSelfAnim(paramLst.At<float>(0));
    case UIMsgType::LevelPanel_CloseSetting: return Try2CloseSetting();
    case UIMsgType::LevelPanel_InactiveMagicProp: return InactiveMagicProp();
    case UIMsgType::LevelPanel_SetMaskActive: return SetMaskActive(paramLst.At<bool>(0));
    case UIMsgType::LevelPanel_ShowAddStepAnim: return ShowAddStepAnim(paramLst.At<int>(0), paramLst.At<int>(1));
    case UIMsgType::LevelPanel_SetRoleOrder: return SetRoleOrder(paramLst.At<int>(0));
    case UIMsgType::LevelPanel_CreateRole: return CreateRole();
    case UIMsgType::LevelPanel_RoleTalking:
      return RoleTalking(paramLst.At<RoleTalkType>(0), paramLst.At<float>(1), paramLst.At<std::string>(2));
    case UIMsgType::LevelPanel_SwitchGM: return gmObj_->SetActive(!gmObj_->IsActive());
    case UIMsgType::Adjust_UI_Anchors: return AdjustUI(paramLst.At<int>(0), paramLst.At<bool>(2));
    case UIMsgType::Play_Magic_Click_Effect: return PlayMagicClickEffect(paramLst.At<Item>(0), paramLst.At<bool>(1));
    default: return;
  }
}

// Goals.

void UILevelPanel::CreateTargetItem(GoalType type, int count) {
  // With kTargetItemCount widgets made, a fourth goal gets none and is left off the HUD; Collect
  // and AddCount then ignore its type, and ShownCount asks the goal manager.
  if (alltargetItems_.empty()) return;
  const Ref<UITargetItem> item = alltargetItems_.front();
  alltargetItems_.pop_front();
  item->SetActive(true);
  item->Init(SpriteManager::Instance().GetTargetSprite(type), count, UITargetItemUserType::UILevelPanel);
  item->SetIconSize(kHudIconSize, kHudIconSize, type);
  // Call once per type: a second call would use up another widget and replace the entry through
  // which the first is reached.
  tarItems_[type] = item;
}

void UILevelPanel::Collect(GoalType type) {
  if (const Ref<UITargetItem> item = tarItems_.ValueOr(type)) item->Collect();
}

void UILevelPanel::AddCount(GoalType type) {
  if (const Ref<UITargetItem> item = tarItems_.ValueOr(type)) item->AddCount(1);
}

// Gives the middle of the icon's world rectangle, whatever its pivot, with the node's own depth. A
// type without a widget is logged and yields a default vector.
Vec3 UILevelPanel::GetTargetPosition(GoalType type) const {
  const Ref<UITargetItem> item = tarItems_.ValueOr(type);
  if (!item) {
    Log::Error("Error 类型不存在！{}", type);
    return {};
  }
  Node& icon = item->Icon()->GetNode();
  return {icon.Rect().WorldRect().Center(), icon.Position().z};
}

// The widget's own count wins over the goal manager's, and a count below zero reads as 0. With
// neither a widget nor a manager the answer is 0.
int UILevelPanel::ShownCount(GoalType type) const {
  if (const Ref<UITargetItem> item = tarItems_.ValueOr(type)) return std::max(0, item->LeftCount());
  return Managers::goalManager ? Managers::goalManager->Counts().ValueOr(type) : 0;
}

// Moves.

Ref<Node> UILevelPanel::StepText() const {
  return stepText_->GetNode();
}

// The number changes on every call, but the colour animation starts only while the level is in
// play, at five moves or fewer, and with no counter animation running. A change during a blink
// thus shows at once without restarting it.
void UILevelPanel::ChangeStep(int leftStep) {
  stepText_->SetText(leftStep);
  if (leftStep > kWarningMoves || !IsGaming() || isOnStepTxtAnim_) return;
  const float blink = Tuning().stepWaringAnimTime;
  isOnStepTxtAnim_ = true;
  stepText_->SetColor(kWaringColor);
  Tween::Sequence(*this)
      .Append(Tween::Tint(stepText_, kNormalColor, blink))
      .Append(Tween::Tint(stepText_, kWaringColor, blink))
      .OnComplete(*this, [this] { isOnStepTxtAnim_ = false; });
}

// Grows the number, counts it up, then shrinks it back, with the board's input switched off at the
// start. With a count of 1 s and a scale of 0.2 s, it grows until 0.2, counts until 1.2 and is
// back to size at 1.4, when input returns.
void UILevelPanel::ShowAddStepAnim(int fromNum, int toNum) {
  isOnStepTxtAnim_ = true;
  AllowBoardInput(false);
  stepText_->SetText(fromNum);
  const float count = Tuning().addStepAnimDuration;
  const float scale = Tuning().addStepScaleAnimDuration;
  // Shared because the callback may be copied and each call must see the last number. Starting at
  // 0 means that a count from 0 to 5 plays no ring for the 0 and one for each new number seen; a
  // long frame that jumps from 2 to 4 plays one ring, not two.
  const auto lastShown = std::make_shared<int>(0);
  Tween::Scale(stepText_, kAddStepScale, scale).OnComplete(*this, [=, this] {
    Tween::Value(*this, static_cast<float>(fromNum), static_cast<float>(toNum), count, [=, this](float value) {
      const int shown = static_cast<int>(value);
      stepText_->SetText(shown);
      if (shown == *lastShown) return;
      *lastShown = shown;
      if (const auto ring =
              EffectManager::Instance().PlayEffect("effect_circle", stepText_->GetNode(), Layer::Effect)) {
        ring->DelayDeSpawn(kCircleSeconds);
      }
    });
  });
  // Shared with the level, so that the board's input comes back even if the counter's tweens are cut short.
  addStepEnd_ = After(*this, count + scale, [this, scale] {
    Tween::Scale(stepText_, 1, scale).OnComplete(*this, [this] {
      isOnStepTxtAnim_ = false;
      AllowBoardInput(true);
    });
  });
}

// Layout and slides.

void UILevelPanel::AdjustUI(int boardRow, bool hasBottomExit) {
  const float cell = CellSize() * Managers::board->AdjustBoardRatio();
  const auto localY = [this](float worldY) {
    const Vec2 screen = CameraManager::MainCamera()->WorldToScreenPoint({0, worldY, 0});
    return Canvas::ScreenToLocal(GetNode(), screen).y;
  };
  // Subtracting the origin turns positions into lengths: `a` is the height of `boardRow` cells and
  // `b` the height of one.
  const float origin = localY(0);
  const float a = localY(boardRow * cell) - origin;
  const float b = localY(cell) - origin;
  // The window letterboxes the game, so the screen is always of the reference shape.
  const float h = UIRoot::ReferenceScreenHeight;
  const float t = topBGTran_->Rect().Size().y;
  const float s = bottomBGTran_->Rect().Size().y;
  const float g = hasBottomExit ? b : 0;
  // The bars aim for the middle of the gaps beside a centred board. With h 2000, a 1000, t 300, s
  // 200 and no bottom exit, the bottom bar rests at -(2000 + 1000) / 4 = -750, halfway between
  // -500 and -1000. The top one rests at 50 + 750 = 800: the size difference shifts it so that,
  // with centred pivots, both inner edges, at 650 and -650, lie equally far from the board.
  topBGPosY_ = (t - s - g) * 0.5f + (h + a) * 0.25f;
  bottomBGPosY_ = -(h + a) * 0.25f - (hasBottomExit ? kBottomExitNudge : 0);
  SetAnchoredY(adGiftBtn_, bottomBGPosY_);
  SetAnchoredY(adGiftStayPos_, bottomBGPosY_);
  // Halfway between the bottom bar's upper edge and the board's lower edge, counting the exit's
  // extra cell: with the numbers above, halfway between -650 and -500, at -575.
  SetAnchoredY(skipBtn_->GetNode(), (bottomBGPosY_ + s * 0.5f - (a * 0.5f + g)) * 0.5f);
  // The bars wait here while their resting heights stay in the fields. PlaceBubble reads
  // `bottomBGPosY_` too, so it works from the bar's resting place even while the bar is still
  // parked.
  SetAnchoredY(topBGTran_, kTopBGParkedY);
  SetAnchoredY(bottomBGTran_, kBottomBGParkedY);
}

void UILevelPanel::PlayHideSelfAnim(float duration) {
  const auto move = [](const Ref<Node>& bar, float y, float seconds) {
    Tween::MoveAnchored(bar, {bar->Rect().AnchoredPosition().x, y}, seconds);
  };
  move(topBGTran_, kTopBGParkedY, duration);
  move(bottomBGTran_, kBottomBGParkedY, duration);
  Tween::Fade(topBGFade_, 0, duration);
  Tween::Fade(bottomBGFade_, 0, duration);
}

void UILevelPanel::PlayShowSelfAnim(float duration) {
  topBGFade_->SetAlpha(0);
  bottomBGFade_->SetAlpha(0);
  const auto move = [](const Ref<Node>& bar, float y, float seconds) {
    return Tween::MoveAnchored(bar, {bar->Rect().AnchoredPosition().x, y}, seconds);
  };
  move(topBGTran_, topBGPosY_, duration);
  move(bottomBGTran_, bottomBGPosY_, duration);
  Tween::Fade(topBGFade_, 1, duration);
  // Both fades take the same time, so one completion stands for both. The picture is handed over
  // only then, and not at all if no character was made.
  Tween::Fade(bottomBGFade_, 1, duration).OnComplete(*this, [this] {
    if (role_) EliminateManager::Instance().SetRole2RI(renderTexture_);
  });
}

void UILevelPanel::SetMaskActive(bool active) {
  maskObj_->SetActive(active);
}

// Moves only the canvas on `leftBG_`; without that canvas the call has no effect. The drawer, the
// shop and a window message all set the order, and the last one wins.
void UILevelPanel::SetRoleOrder(int order) {
  if (const auto canvas = leftBG_->Get<Canvas>()) canvas->SetSortingOrder(order);
}

}  // namespace Zorvik::UI
