/*
 * Counts the bomb down once after each completed fall and reports to EliminateManager when it runs
 * out. ChangeCountDownNum finds the bomb on the board, checks that it may count, lowers the count,
 * updates the number and calls TimeOutHandle at zero. countDown_ drives the handlers and the
 * animator, while the number is a separate sprite that must be set on its own. A negative count
 * means that the bomb is out of play, and both event handlers then return at once.
 */
#include "match3/cells/pieces/Cell_timer_bomb.h"

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "core/resource/Loaders.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/SpriteManager.h"
#include "match3/rules/turn/LevelStateManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_timer_bomb> kRegistration(CellType::timer_bomb);

// Counts of 3 and below play the warning; 4 and above play the plain tick.
constexpr int kLowestCalmCount = 4;
constexpr int kBoughtMoves = 5;
constexpr int kHighestBoughtCount = 35;

constexpr std::string_view kTick = "TimerBombTick";
constexpr std::string_view kWarning = "TimerBombWarning";

}  // namespace

using namespace CellActions;

Cell_timer_bomb::Cell_timer_bomb(const CellInfo& info) : ColorPiece(info) {
  // The subscriptions are made once, with the object, so the events also reach a bomb that is off
  // the board. Its negative count makes the handlers ignore them.
  Bus::Subscribe(*this, ConstDefine::Event_OnAllFallDownComplete, [this] { ChangeCountDownNum(); });
  Bus::Subscribe(*this, ConstDefine::Event_BuyStep, [this] { ContinueGame(); });
}

void Cell_timer_bomb::SetInBoard(const Ref<Node>& parent) {
  const bool isNew = !skin;
  MakeSpriteSkin(parent, false);
  if (isNew) {
    number_ = Node::Create("CountDown", skin->transform)->Add<SpriteRenderer>();
    // The number is drawn one order above the bomb. The callback is set before SetOrder, so that
    // this first order can reach the number too.
    skin->onOrderChange.Set(*number_, [this](int order) { number_->SetSortingOrder(order + 1); });
    skin->SetOrder(info.ScreenOrderLayer);
    animator_ = skin->transform->Add<Animator>();
    animator_->SetController(RAnimation::LoadAnimator("timer_bomb"));
  }
  SetCoundDownSprite(countDown_);
  SetCountDown(countDown_);
}

void Cell_timer_bomb::SetCountDown(int count) {
  countDown_ = count;
  if (!animator_) return;
  // Both triggers are cleared first, so that one left waiting from an earlier count cannot play
  // after the new one.
  animator_->ResetTrigger(kTick);
  animator_->ResetTrigger(kWarning);
  animator_->SetTrigger(count < kLowestCalmCount ? kWarning : kTick);
}

void Cell_timer_bomb::SetCoundDownSprite(int num) {
  if (number_) number_->SetSprite(num < 0 ? nullptr : SpriteManager::Instance().GetTimerBombNumSprite(num));
}

bool Cell_timer_bomb::CheckCanCountDown() const {
  // gridPos must be up to date; ChangeCountDownNum looks it up just before asking. A bomb that is
  // not at gridPos fails the first test, and the oil is then not looked at.
  return MiddleCellAt(gridPos) == this && !GridAt(gridPos).HasTopObstacle(CellType::oil);
}

std::optional<GridPosition> Cell_timer_bomb::GetCurPos() const {
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->GetMiddleCell().Get() == this) return grid->gridPosition;
  }
  return std::nullopt;
}

void Cell_timer_bomb::ChangeCountDownNum() {
  if (countDown_ < 0) return;
  // Asking the board keeps it counting however it came to its grid.
  gridPos = GetCurPos().value_or(GridPosition::none);
  if (!CheckCanCountDown()) return;
  SetCountDown(countDown_ - 1);
  // From 1 the count goes to 0, the number shows 0 and time runs out. If it is counted again from
  // 0 it becomes -1: the number stays at 0, and time runs out once more.
  if (countDown_ >= 0) SetCoundDownSprite(countDown_);
  if (countDown_ <= 0) TimeOutHandle();
}

void Cell_timer_bomb::ContinueGame() {
  if (countDown_ < 0) return;
  // Bought moves lengthen the fuse by 5, up to 35: from 33 it goes to 35, not 38. A bomb standing
  // at 0 still qualifies and goes back to 5.
  SetCountDown(std::min(countDown_ + kBoughtMoves, kHighestBoughtCount));
  SetCoundDownSprite(countDown_);
}

void Cell_timer_bomb::TimeOutHandle() {
  // Running out on the winning move must not lose the level.
  const LevelState state = Managers::stateManager->State;
  if (state == LevelState::Complete || state == LevelState::End || state == LevelState::Quit) return;
  PlayAudio(AudioType::sound_done_timer_bomb);
  EliminateManager::Instance().TimerBombTimeoutHandle(*this);
}

void Cell_timer_bomb::Remove(EliminateReasonType type, GridPosition selfPos) {
  PlayAudio(AudioType::sound_clear_timer_bomb);
  if (type == EliminateReasonType::color_combine_match_comboPos) {
    GiveWay(selfPos);
  } else if (type == EliminateReasonType::color_combine_match) {
    Gather(selfPos);
  } else {
    Pop(type, selfPos, Layer::Effect);
  }
}

void Cell_timer_bomb::DieAnim(EliminateReasonType type, std::function<void()> onComplete) {
  // A dying bomb counts no more. The warning waits for the death, or it would cut the removal short.
  countDown_ = kNotCounting;
  if (animator_) {
    Tween::KillAll(animator_);
    animator_->SetTrigger("RemoveCellAnim");
  }
  WaitForDeath(type, std::move(onComplete));
}

void Cell_timer_bomb::OnDespawn() {
  ColorPiece::OnDespawn();
  SetCountDown(kNotCounting);
  // A negative number takes the sprite away, so no old digit is left on a bomb that is used again.
  SetCoundDownSprite(kNotCounting);
}

}  // namespace Zorvik::Match3Core
