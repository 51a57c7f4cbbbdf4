/*
 * Counts down collected pieces of one goal and, at zero, takes a cover off its cells. SetGoal
 * keeps the goal and the scene objects and subscribes to the collect event. Every message then
 * goes through CellBeCollect, which redraws the number and calls Open on the last one. Open scores
 * at once, but the cells stay covered until the shrinking ends and Remove runs.
 */
#include "match3/cells/large/CoveringCtrl.h"

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "engine/base/Bus.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/SpriteManager.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kOpenSeconds = 0.5f;

}  // namespace

using namespace CellActions;

void CoveringCtrl::SetGoal(GoalType type, int count, const Ref<Node>& coveringObj,
                           const Ref<SpriteRenderer>& countDownSprite) {
  Log::Info("Covering收集物：{} : {}", type, count);
  coveringObj_ = coveringObj;
  countDownSprite_ = countDownSprite;
  count_ = count;
  goalType_ = type;
  ShowCount();
  // Owned by the controller, so it ends with the level.
  collectEvent_ = Bus::Subscribe(*this, ConstDefine::Event_CellBeCollect,
                                 [this](const GoalMessage& message) { CellBeCollect(message); });
}

void CoveringCtrl::CellBeCollect(const GoalMessage& message) {
  // The test on count_ keeps messages that arrive after the last one from taking it below zero or
  // opening the cover again. From 2, one message gives 1 and the clear sound; the next gives 0,
  // which skips that sound, since Open plays its own.
  if (!GoalManager::MessageCountsFor(message, goalType_) || count_ <= 0) return;
  --count_;
  if (count_ > 0) PlayAudio(AudioType::sound_clear_covering);
  ShowCount();
  if (count_ == 0) Open();
}

void CoveringCtrl::ShowCount() {
  if (countDownSprite_) countDownSprite_->SetSprite(SpriteManager::Instance().GetTimerBombNumSprite(count_));
}

void CoveringCtrl::Open() {
  PlayAudio(AudioType::sound_done_covering);
  RecordRemoval();
  AddScore(ScoreReason::Obstacle_Big);
  collectEvent_.Dispose();
  // With no node to shrink there is no tween to wait for, so the cells are freed at once.
  if (!coveringObj_) return Remove();
  Tween::Scale(coveringObj_, 0, kOpenSeconds, Ease::InOutBack).OnComplete(*this, [this] { Remove(); });
}

void CoveringCtrl::Remove() {
  for (const GridPosition pos : gplist) {
    Grid& grid = GridAt(pos);
    const Ref<BaseCell> cover = grid.GetCell(CellType::covering);
    if (!cover) continue;
    // The cover is held in a Ref taken before this, because the pool still needs it after the grid
    // has let go of it.
    grid.RemoveTopObstacle(CellType::covering);
    CellObjectPool::Instance().DespawnCell(cover);
    // A grid that held nothing but the cover has no use for its move grid; one with a piece
    // underneath keeps it.
    if (!grid.GetMiddleCell()) grid.DespawnMoveGrid();
  }
  if (coveringObj_) coveringObj_->SetActive(false);
  gplist.clear();
  Managers::specialCtrlManager->RemoveCtrl(*this);
  // The pieces that it uncovers may stand in a match, or have room to fall, once the turn has settled.
  Managers::fallManager->CheckMatchDelay();
}

}  // namespace Zorvik::Match3Core
