#include "level/windows/UIReward.h"

#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/role/RoleModel.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIRoot.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIReward> kRegistration("UIReward");

constexpr int kFirstRatingLevel = 14;
constexpr int kRatingInterval = 50;
constexpr float kLeaveDelay = 2.2f;
constexpr int kFireworksOrder = -5;
constexpr int kBezierPoints = 9;
constexpr float kControlRise = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kContinueAwayX = 850;
// The reward's timeline, in seconds from the press: the labels land as the counters change.
constexpr float kFlightsAt = 0.3f;
constexpr float kTicketFlight = 0.5f;
constexpr float kDiamondFlightAfter = 0.2f;
constexpr float kDiamondFlight = 0.65f;
constexpr float kTicketSoundAt = 0.7f;
constexpr float kTicketCountAt = 0.8f;
constexpr float kGemSoundAt = 1.1f;
constexpr float kDiamondCountAt = 1.2f;
constexpr float kLeaveLooksAt = 1.5f;
// Larger than the screen: the template places her face just above the ribbon, her shoulders behind it.
constexpr float kRoleScale = 1.3f;
constexpr std::array kRoleAnims = {"idle_smile", "laugh", "smile"};
/// What the title of the rewards and their well take of the panel's height.
constexpr float kRewardsHeight = 400;

int CountOf(const std::vector<RewardObject>& rewards, Item item) {
  int count = 0;
  for (const RewardObject& reward : rewards) {
    if (reward.id == ToInt(item)) count += reward.count;
  }
  return count;
}

}  // namespace

int UIReward::RewardDiamonds(int level) {
  const ConfigManager& config = ConfigManager::Instance();
  EliminateLevelData row;
  // A row without a gift pays its ticket alone.
  if (config.TryGetEliminateLevelData(level, row) && row.giftID != 0 && !config.giftDataDic.Find(row.giftID)) {
    Log::Error("giftData 配置有误，GiftId : {}", row.giftID);
  }
  return CountOf(EliminateManager::LevelReward(level), Item::Diamond);
}

int UIReward::RewardTickets(int level) {
  return CountOf(EliminateManager::LevelReward(level), Item::Ticket);
}

bool UIReward::AsksForRating(int nextLevel) {
  return nextLevel == kFirstRatingLevel ||
         (nextLevel > kFirstRatingLevel && (nextLevel - kFirstRatingLevel) % kRatingInterval == 0);
}

void UIReward::Init() {
  UiType = {UILayer::HUD, UIShowMode::Normal};
  continueBtn_ = BindButton("ContinueBtn", [this] { Continue(); });
  come2StoryBtn_ = FindDeep<Button>("Come2StoryBtn");
  shopBtn_ = BindButton("AddDiamodBtn", [] { UIManager::Instance().ShowWindow("ShopView"); });
  continueTxt_ = FindDeep<Text>("ContinueTxt");
  topDiamondTxt_ = FindDeep<Text>("TopDiamondTxt");
  topTicketTxt_ = FindDeep<Text>("TopTicketTxt");
  perfactTran_ = FindDeep("PerfactTran");
  hardBadge_ = FindDeep("Txt_HardDiamondCount");
  ri_ = FindDeep<RawImage>("ri");
  RoleManager::Instance().DestroyRoleModel();
  ri_->GetNode().Rect().SetSize(UIRoot::uiSize);
  ri_->GetNode().SetLocalScale(kRoleScale /
                               (UIRoot::currentAdapt * UIRoot::ReferenceScreenWidth / UIRoot::ReferenceScreenHeight));

  // The counters start where they stood before the level's reward, and rise to it on continue.
  EliminateManager& level = EliminateManager::Instance();
  const int won = level.LastLevel();
  const int diamonds = RewardDiamonds(won);
  const int tickets = RewardTickets(won);
  ShowPaid("Desc1", topDiamondTxt_, Item::Diamond, diamonds);
  ShowPaid("Desc2", topTicketTxt_, Item::Ticket, tickets);
  // A level that paid nothing shows no rewards, and its panel closes up over where they would stand.
  if (diamonds <= 0 && tickets <= 0) {
    FindDeep("rewardsTitle")->SetActive(false);
    FindDeep("well")->SetActive(false);
    RectTransform& panel = FindDeep("panel")->Rect();
    panel.SetSize(panel.Size() - Vec2(0, kRewardsHeight));
  }
  // The board's fade tinted the backdrop.
  if (Node* backdrop = World::Root().TryFindDeep("Background")) {
    if (SpriteRenderer* background = backdrop->Get<SpriteRenderer>()) background->SetColor(Color{1, 1, 1, 1});
  }
  hardBadge_->SetActive(level.GetLevelType(won) == EliminateLevelType::Hard);
}

void UIReward::OnShow() {
  perfactTran_->SetActive(true);
  CreateRoleModel();
  EliminateManager::Instance().PlayRoleAnim(kRoleAnims.at(Random::Range(0, static_cast<int>(kRoleAnims.size()))), true,
                                            false);
  PlaySound(AudioType::sound_match_succ, false);
  PlaySound("sound_effect_firework", false);
  EffectManager::Instance().Play2DEffect("effect_fireworks", GetNode(), UiType.uiLayer, kFireworksOrder, 1);
  GetNode().Get<Animator>()->SetTrigger("UIRewardEnterAnim");
}

void UIReward::OnClose() {
  BaseWindow::OnClose();
  if (!role_) return;
  role_->Dispose();
  role_.reset();
  RoleManager::Instance().DestroyRoleModel();
}

// The heroine as she looked in the level just won; without her the window simply shows none.
void UIReward::CreateRoleModel() {
  EliminateManager& level = EliminateManager::Instance();
  role_ = level.CreateRoleModel(ri_, level.LastLevel());
  if (role_) level.BindRole(std::make_shared<RoleModel>(role_));
}

void UIReward::ShowPaid(const char* label, const Ref<Text>& counter, Item item, int paid) {
  counter->SetText(ItemManager::Instance().GetItemCount(item) - paid);
  const Ref<Node> shown = FindDeep(label);
  shown->SetActive(paid > 0);
  shown->FindDeep<Text>("amount")->SetText(fmt::format("+{}", paid));
}

// Once leaving, nothing here may open a window that the next one would cover.
void UIReward::StopPresses() {
  continueBtn_->clicked.Clear();
  come2StoryBtn_->clicked.Clear();
  shopBtn_->clicked.Clear();
}

void UIReward::Continue() {
  StopPresses();
  PlayRewardAnim();
  // The way on belongs to the run: it must not end with this window.
  After(Owner::Run(), kLeaveDelay, [self = Ref<UIReward>(*this)] {
    if (self) self->Close();
    const int next = EliminateManager::Instance().Prepare2Level();
    GameDriver::Instance().GotoGame(GoEliminateOriginType::None, false);
    if (next > 0) UIManager::Instance().SendWndMsg("UIStart", UIMsgType::UIStart_LevelEndHandle, true);
    if (AsksForRating(next)) GlobalFunction::ShowRateUsView(false);
  });
}

void UIReward::Come2Story() {
  StopPresses();
  PlayRewardAnim();
  After(Owner::Run(), kLeaveDelay, [] { EliminateManager::Instance().ComeBackPreviousScene(); });
}

void UIReward::PlayRewardAnim() {
  perfactTran_->SetActive(false);
  GetNode().Get<Animator>()->Play("effect_UI_Reward3");
  hardBadge_->SetActive(false);
  PlaySound("sound_show_gem", false);
  AddTimer(kFlightsAt, [this] {
    Fly(FindDeep("Desc2"), FindDeep("CountingRect"), kTicketFlight, {});
    // The diamond's label goes with it, so that no number stands alone in the well.
    AddTimer(kDiamondFlightAfter,
             [this] { Fly(FindDeep("DiamondRect"), FindDeep("CoinRect"), kDiamondFlight, FindDeep("Desc1")); });
  });
  AddTimer(kTicketSoundAt, [] { PlaySound("sound_get_tikcet", false); });
  AddTimer(kTicketCountAt, [this] { topTicketTxt_->SetText(ItemManager::Instance().GetItemCount(Item::Ticket)); });
  AddTimer(kGemSoundAt, [] { PlaySound("sound_ui_get_gem", false); });
  AddTimer(kDiamondCountAt, [this] { topDiamondTxt_->SetText(ItemManager::Instance().GetItemCount(Item::Diamond)); });
  AddTimer(kLeaveLooksAt, [this] {
    FindDeep<Animator>("roleArea")->SetBool("isExit", true);
    Tween::Fade(continueTxt_, 0, kFadeSeconds);
    Tween::MoveAnchored(continueTxt_, {kContinueAwayX, continueTxt_->GetNode().Rect().AnchoredPosition().y},
                        kFadeSeconds);
    if (const auto image = come2StoryBtn_->GetNode().Get<Image>()) Tween::Fade(Ref<Image>(*image), 0, kFadeSeconds);
  });
}

// Along a curve that leaves sideways and drops onto its target.
void UIReward::Fly(const Ref<Node>& from, const Ref<Node>& to, float duration, const Ref<Node>& alsoHide) {
  const Vec3 start = from->Position();
  const Vec3 end = to->Position();
  const Vec3 control{end.x, start.y + (end.y - start.y) * kControlRise, end.z};
  std::vector<Vec3> points;
  for (int i = 0; i < kBezierPoints; ++i) {
    const float t = static_cast<float>(i) / (kBezierPoints - 1);
    points.push_back((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end);
  }
  // Landed, it has become part of the counter.
  Tween::MoveAlong(from, Path::Polyline(std::move(points)), duration, Ease::Linear).OnComplete(*this, [from, alsoHide] {
    from->SetActive(false);
    if (alsoHide) alsoHide->SetActive(false);
  });
}

}  // namespace Zorvik::UI
