/*
 * Fills the parts that level-end windows have in common: goals still open, progress lost by
 * leaving, the price in lives and the room for a second row. The functions keep no state; they
 * find nodes by name in the window passed in, and the caller owns the item lists. MakeItems has to
 * run before ShowGoals, which reuses those items each time.
 */
#include "level/windows/LevelEndGoals.h"

#include <algorithm>

#include "economy/lives/HeartManager.h"
#include "engine/ui/graphics/Image.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/cells/SpriteManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik::UI::LevelEndGoals {
namespace {

constexpr int kGoalItems = 3;
constexpr float kGoalScale = 0.8f;
constexpr float kCollectedScale = 1;
constexpr std::string_view kBrokenHeart = "life_heart_broken";
constexpr std::string_view kWholeHeart = "life_heart";
/// Between a grown panel's frame and the lower edge of the screen.
constexpr float kEdgeMargin = 60;

}  // namespace

void MakeItems(Node& window, Items& items) {
  if (!items.empty()) return;
  const Ref<Node> itemTemplate = window.FindDeep("ItemTemplate");
  itemTemplate->SetActive(false);
  const Ref<Node> root = window.FindDeep("LoseItemRootA");
  for (int i = 0; i < kGoalItems; ++i) {
    const Ref<Node> node = itemTemplate->Clone(root);
    node->SetActive(false);
    items.push_back(node->Get<UIAddStepTargetItem>());
  }
}

int ShowGoals(const Items& items, bool marksBears) {
  for (const auto& item : items) item->SetActive(false);
  if (!Managers::goalManager) return 0;
  int open = 0;
  auto item = items.begin();
  // Goals beyond the last item are neither shown nor counted. Counts of 5, 0 and -1 show 5 and two
  // ticks and return 5, as a negative count must not lower the sum.
  for (const auto& [goal, count] : Managers::goalManager->Counts()) {
    if (item == items.end()) break;
    (*item)->SetActive(true);
    (*item)->Init(SpriteManager::Instance().GetTargetSprite(goal), count > 0 ? count : UIAddStepTargetItem::kReached,
                  kGoalScale, marksBears && goal == GoalType::jelly_bear_auto);
    open += std::max(0, count);
    ++item;
  }
  return open;
}

bool ShowLostProgress(Node& window, std::vector<Ref<BaseLoseItem>>& items) {
  const Ref<Node> itemTemplate = window.FindDeep("LoseCollectItem");
  itemTemplate->SetActive(false);
  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  const auto collected = tasks.GetCollection(TaskGenre::Elimate);
  if (collected.empty()) return false;
  const Ref<Node> node = itemTemplate->Clone(window.FindDeep("LoseItemRootB"));
  node->SetActive(true);
  const Ref<UICollectLoseItem> item = node->Get<UICollectLoseItem>();
  item->Init(tasks.GetCollectionSpriteData(collected), kCollectedScale);
  // Each successful call adds another item to the list and under the root.
  items.push_back(item);
  return true;
}

// Sizes add up, so a second call would grow the panel again.
void ShowSecondStep(Node& window, float growth) {
  window.FindDeep("secondStep")->SetActive(true);
  RectTransform& panel = window.FindDeep("panel")->Rect();
  panel.SetSize(panel.Size() + Vec2(0, growth));
  // Growing adds half above and half below, so moving down by half keeps the top in place. Height
  // 600 at y 0 with growth 200 becomes 800 at -100, its lower edge at -500. In a window 900 high
  // the lowest allowed edge is -390, so the panel rises by 110 to y 10.
  Vec2 at = panel.AnchoredPosition() - Vec2(0, growth / 2);
  // Grown, it may reach the lower edge: then it rises, so that its frame and what hangs below its row stay on the
  // screen.
  const float lowest = -window.Rect().Size().y / 2 + kEdgeMargin;
  at.y += std::max(0.0f, lowest - (at.y - panel.Size().y / 2));
  panel.SetAnchoredPosition(at);
}

void ShowLeavingCost(Node& window, std::string_view line, std::string_view heart) {
  // Both lines are set on every call, so a window shown again after the unlimited time has run out
  // switches back.
  const bool isFree = HeartManager::Instance().GetInfiniteTime() > 0;
  window.FindDeep(line)->SetActive(!isFree);
  window.FindDeep(fmt::format("{}Free", line))->SetActive(isFree);
  window.FindDeep<Image>(heart)->SetSprite(isFree ? kWholeHeart : kBrokenHeart);
}

void PutEffectsUnder(bool isUnder) {
  EliminateManager& level = EliminateManager::Instance();
  level.SetCameraState(level.GetCamera(EliminateCameraType::Effect),
                       isUnder ? EliminateCameraState::UI_Bottom : EliminateCameraState::Effect);
}

}  // namespace Zorvik::UI::LevelEndGoals
