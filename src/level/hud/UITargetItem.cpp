/*
 * Shows one goal and counts it down as pieces arrive. Init picks which of the two labels is
 * visible from the kind of window, and that same choice decides which check mark Collect lights at
 * the end. Each change of the count rewrites the labels and restarts the icon's punch.
 */
#include "level/hud/UITargetItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UITargetItem> kRegistration("UITargetItem");

constexpr float kJellyBearAspect = 136.0f / 172.0f;
constexpr float kCollectPunch = 1.2f;
constexpr float kCompletePunch = 1.4f;
constexpr float kPunchSeconds = 0.12f;
constexpr float kCircleSeconds = 2;

}  // namespace

void UITargetItem::Awake() {
  icon_ = FindDeep<Image>("Icon");
  leftCountText_ = FindDeep<Text>("LeftCountText");
  bottomCountText_ = FindDeep<Text>("BottomCountText");
  checkMark_ = FindDeep("CheckMark");
  checkMark2_ = FindDeep("CheckMark2");
  txtEffectNode_ = FindDeep("TxtEffectNode");
  checkMarkEffectNode_ = FindDeep("CheckMarkEffectNode");
}

void UITargetItem::Init(std::shared_ptr<Sprite> icon, int num, UITargetItemUserType userType) {
  icon_->SetSprite(std::move(icon));
  leftCount_ = num;
  userType_ = userType;
  checkMark_->SetActive(false);
  checkMark2_->SetActive(false);
  const bool onHud = userType == UITargetItemUserType::UILevelPanel;
  leftCountText_->SetActive(!onHud);
  bottomCountText_->SetActive(onHud);
  SetCounts(fmt::format("{}", num));
}

void UITargetItem::SetIconSize(float width, float height, GoalType type) {
  // The given height is ignored for this goal: a width of 180 gives a height of about 142.
  if (type == GoalType::jelly_bear_auto) height = width * kJellyBearAspect;
  icon_->GetNode().Rect().SetSize({width, height});
}

bool UITargetItem::Collect() {
  --leftCount_;
  // The count may run below zero when more pieces arrive than were asked for; from -1, say, the
  // goal still reads as reached and the label stays empty.
  const bool isDone = leftCount_ <= 0;
  if (isDone) {
    (userType_ == UITargetItemUserType::UILevelPanel ? checkMark2_ : checkMark_)->SetActive(true);
    SetCounts("");
    Punch(kCompletePunch);
  } else {
    SetCounts(fmt::format("{}", leftCount_));
    Punch(kCollectPunch);
  }
  PlayCircle(isDone ? checkMarkEffectNode_ : txtEffectNode_);
  return isDone;
}

void UITargetItem::AddCount(int /*count*/) {
  ++leftCount_;
  Punch(kCollectPunch);
  SetCounts(fmt::format("{}", leftCount_));
}

void UITargetItem::Dispose() {
  icon_->SetSprite(nullptr);
  GetNode().Destroy();
}

// Writes both labels, so callers need not know which one Init left visible.
void UITargetItem::SetCounts(std::string_view text) {
  leftCountText_->SetText(text);
  bottomCountText_->SetText(text);
}

// A short swell of the icon from its rest size, restarted by every count.
void UITargetItem::Punch(float scale) {
  // A tween cut off midway leaves the icon partly swollen, and the next one would take that as its
  // rest size. Hence the reset to 1 before the new swell, which takes 0.12 s out and 0.12 s back.
  Tween::KillAll(icon_);
  icon_->GetNode().SetLocalScale(1);
  Tween::Scale(icon_, scale, kPunchSeconds, Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}

void UITargetItem::PlayCircle(const Ref<Node>& at) {
  if (const auto effect = EffectManager::Instance().PlayEffect("effect_circle", at, Layer::Effect)) {
    effect->DelayDeSpawn(kCircleSeconds);
  }
}

}  // namespace Zorvik::UI
