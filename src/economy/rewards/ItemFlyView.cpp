/*
 * Queues flying icons, launches them one at a time from Update and runs each caller's callback
 * when its icon lands. Every flight shares a Landing with unlanded_, so either the end of the
 * tween or the closing of the window can run it, and whichever comes second finds it done. The
 * window closes itself after the queue has stayed empty for a while.
 */
#include "economy/rewards/ItemFlyView.h"

#include "core/app/SceneLoader.h"
#include "core/util/BezierCurveHelper.h"
#include "core/util/Util.h"
#include "economy/items/Item.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "level/windows/QuitPopSecond.h"
#include "level/windows/UIAddStep.h"
#include "level/windows/UIGameOver.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ItemFlyView> kRegistration("ItemFlyView");

constexpr float kIntervalTime = 0.1f;
constexpr float kFlyTime = 0.7f;
constexpr float kFadeTime = 0.5f;
// Longer than a flight and its fade together (0.7 + 0.5 s), so the last icon launched has landed
// before the idle close.
constexpr float kIdleCloseTime = 5;
constexpr int kPathSegments = 20;
constexpr Vec3 kLandedScale{0.21f, 0.21f, 1};
constexpr std::string_view kTrailEffect = "effect_UI_EveryDay_trail2";

// Relies on the booster ids forming one unbroken range, both ends included; an id added between
// them counts as a booster too.
bool IsBooster(int itemId) {
  return itemId >= ToInt(Item::Hammer) && itemId <= ToInt(Item::SameBooster);
}

bool HasHallCounter(int itemId) {
  return itemId == ToInt(Item::HP_15_MIN) || itemId == ToInt(Item::Diamond) || itemId == ToInt(Item::Ticket);
}

// The coin of the panel that asks whether to give the level up, in whichever window shows it.
template <class Window>
std::optional<Vec3> LevelCoinPosition(std::string_view name) {
  UIManager& windows = UIManager::Instance();
  // A hidden window, a failed lookup and a missing panel all give nothing, which lets the caller
  // try the next window.
  if (!windows.IsShowWindow(name)) return std::nullopt;
  const auto window = windows.FindWindow<Window>(name);
  const Ref<QuitPopSecond> panel = window ? window->QuitPopSecond() : nullptr;
  if (!panel) return std::nullopt;
  return panel->GetCoinPos();
}

}  // namespace

void ItemFlyView::Landing::Run() {
  if (!action_) return;
  // The action is taken out before the owner is checked, so a landing whose owner is gone also
  // counts as done, and a callback that closes this window cannot be run again by OnClose.
  const auto action = std::exchange(action_, {});
  if (owner_.IsAlive()) action();
}

Vec3 ItemFlyView::CounterPosition(int itemId) {
  UIManager& windows = UIManager::Instance();
  const SceneType scene = SceneLoader::Instance().CurrentSceneType();
  if (scene == SceneType::HallScene && windows.IsShowWindow("HallView")) {
    const auto hall = windows.FindWindow<HallView>("HallView");
    if (hall && (IsBooster(itemId) || HasHallCounter(itemId))) return hall->GetItemPosByItemId(itemId);
  }
  if (scene == SceneType::LevelScene && itemId == ToInt(Item::Diamond)) {
    if (const auto coin = LevelCoinPosition<UIAddStep>("UIAddStep")) return *coin;
    if (const auto coin = LevelCoinPosition<UIGameOver>("UIGameOver")) return *coin;
  }
  return Vec3(0);
}

void ItemFlyView::Init() {
  UiType.uiLayer = UILayer::Notice;
}

void ItemFlyView::Fly(int itemId, Vec3 startPos, Vec3 targetPos, float scale, Owner owner,
                      std::function<void()> onComplate) {
  const Ref<Node> icon = Node::Create("flyItem", Ref<Node>(&GetNode()));
  icon->SetLocalScale(scale);
  icon->SetPosition(startPos);
  EffectManager::Instance().Play2DEffect(kTrailEffect, icon, UILayer::Notice, 0, 1);
  const Ref<Image> image = icon->Add<Image>();
  image->SetRaycastTarget(false);
  if (itemId > 0) {
    Util::SetItemIcon(itemId, *image);
    image->SetNativeSize();
  } else {
    // An id of 0 or less flies as the trail effect alone.
    image->SetEnabled(false);
  }
  auto landing = std::make_shared<Landing>(std::move(owner), std::move(onComplate));
  // Stored before the next line moves the pointer into the flight; the other way round, a null
  // would be kept here.
  unlanded_.push_back(landing);
  flyItemList_.push_back({icon, startPos, targetPos, std::move(landing)});
}

void ItemFlyView::Fly(int itemId, Vec3 startPos, float scale, Owner owner, std::function<void()> onComplate) {
  // The target is looked up when the flight is queued, not when it starts.
  Fly(itemId, startPos, CounterPosition(itemId), scale, std::move(owner), std::move(onComplate));
}

void ItemFlyView::Update() {
  if (flyItemList_.empty()) {
    std::erase_if(unlanded_, [](const auto& landing) { return landing->IsDone(); });
    // Started once per idle spell; without the check each idle frame would begin another
    // countdown.
    if (!flyTimer_) flyTimer_ = AddTimer(kIdleCloseTime, [this] { Close(); });
    return;
  }
  if (flyTimer_) flyTimer_.Restart();
  currentTime_ += Time::Delta();
  // The interval is rounded up to whole frames and the excess is dropped: at 0.03 s a frame, icons
  // start every 0.12 s.
  if (currentTime_ <= kIntervalTime) return;
  currentTime_ = 0;
  // Copied, as pop_front destroys the element that a reference would point to.
  const Flight flight = flyItemList_.front();
  flyItemList_.pop_front();
  Launch(flight);
}

void ItemFlyView::Launch(const Flight& flight) {
  // An icon destroyed while it waited cannot fly, but its caller is still told.
  if (!flight.icon) return flight.landing->Run();
  // Takes the start's x and the target's y: from (0, 0) to (300, 500) the middle point is (0,
  // 500), which bends the path.
  const Vec3 middlePos{flight.startPos.x, flight.targetPos.y, 0};
  Tween::Scale(flight.icon, kLandedScale, kFlyTime);
  BezierCurveHelper::Fly(flight.startPos, flight.targetPos, middlePos, flight.icon, kFlyTime, kPathSegments)
      .OnComplete(*this, [icon = flight.icon, landing = flight.landing] {
        if (const Ref<Image> image = icon->Get<Image>()) Tween::Fade(image, 0, kFadeTime);
        // Runs as the fade begins, so the caller does not wait for the icon to vanish.
        landing->Run();
      });
}

void ItemFlyView::OnClose() {
  flyItemList_.clear();
  // The list is emptied first, so a callback that queues a new flight does not change the list
  // being walked.
  for (const auto& landing : std::exchange(unlanded_, {})) landing->Run();
  BaseWindow::OnClose();
}

}  // namespace Zorvik::UI
