/*
 * Runs a tray of wares that spans several grids and loses one ware per accepted hit.
 * CreateCollections sets the hit points and gathers the ware nodes; BeTrigger filters the hits,
 * and the last ware leads to Break. A countdown routine shares triggerCount_ and canTrigger_ with
 * BeTrigger to group the hits of one blast.
 */
#include "match3/cells/large/BigStoneCtrl.h"

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "core/resource/RTemplate.h"
#include "engine/base/Bus.h"
#include "engine/base/Log.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kLastSmallType = 4;
constexpr int kLastType = 8;
constexpr int kSmallWares = 9;
constexpr int kLargeWares = 16;
constexpr float kLockOutSeconds = 0.3f;

}  // namespace

using namespace CellActions;

// The eight goal types must stay consecutive: type 3 gives bigstone_type1 + 2, while 0 or 9 gives
// none.
GoalType BigStoneCtrl::GetGoalType(int bigStoneType) {
  if (bigStoneType < 1 || bigStoneType > kLastType) return GoalType::none;
  return static_cast<GoalType>(ToInt(GoalType::bigstone_type1) + bigStoneType - 1);
}

void BigStoneCtrl::CreateCollections(int stoneType, Grid& grid) {
  stoneType_ = stoneType;
  const bool isSmall = stoneType <= kLastSmallType;
  hp_ = isSmall ? kSmallWares : kLargeWares;
  collectBG_ =
      RTemplate::Instance().Instantiate(TEMPLATETYPE::Piece, fmt::format("bigstone_{}", stoneType), grid.transform);
  // The middle of the 2 x 2 or 3 x 3 area.
  const float middle = (isSmall ? 0.5f : 1.0f) * CellSize();
  collectBG_->SetLocalPosition(Vec3(middle, middle, 0));
  collectObjs_.clear();
  for (int n = 1; n <= hp_; ++n) collectObjs_.push_back(collectBG_->FindDeep(fmt::format("{}", n)));
}

void BigStoneCtrl::BeTrigger(EliminateReason /*reason*/, GridPosition /*selfPos*/) {
  if (hp_ <= 0) return;
  if (triggerCount_ == 0) routine_ = StartRoutine(*this, StartCountDown());
  ++triggerCount_;
  // Six hits on a full tray in one frame take four wares; the fifth and sixth only raise the
  // count. Hits during the lockout raise it too, so they start no second countdown.
  if (triggerCount_ > kMaxTriggerCount || !canTrigger_) return;
  Collect();
  if (hp_ == 0) Break();
}

Routine BigStoneCtrl::StartCountDown() {
  co_await NextFrame();
  co_await NextFrame();
  canTrigger_ = false;
  co_await Seconds(kLockOutSeconds);
  triggerCount_ = 0;
  canTrigger_ = true;
}

void BigStoneCtrl::Collect() {
  // With 9 wares the first hit leaves hp_ at 8 and hides index 9 - 1 - 8 = 0, the node named 1;
  // the last leaves 0 and hides index 8.
  --hp_;
  PlayAudio(AudioType::sound_clear_big_stone);
  // The wares go in the order of their names.
  const Ref<Node>& ware = collectObjs_.at(collectObjs_.size() - 1 - hp_);
  ware->SetActive(false);
  Log::Info("收集BigStone");
  Bus::Publish(ConstDefine::Event_CellBeCollect,
               {.cellType = CellType::bigstone, .goalType = GetGoalType(stoneType_), .position = ware->Position()});
}

void BigStoneCtrl::Break() {
  RecordRemoval();
  AddScore(ScoreReason::Obstacle_Big);
  // This walks gplist, so it must come before LeaveBoard, which empties the list.
  ClearCells();
  collectBG_->SetActive(false);
  // Its wares have counted one by one.
  LeaveBoard();
}

}  // namespace Zorvik::Match3Core
