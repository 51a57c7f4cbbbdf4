/*
 * Defines how the special pieces look and how they answer a hit. A hit that counts goes to the
 * matching `PropManager` call, together with the closure from `HandOver` that ends the piece. The
 * blast is not worked out here. What remains is the look of the piece as it goes: `DieAnim` has to
 * run `onComplete`, because the removal may wait for it. Of these pieces only the lantern can also
 * leave without firing.
 */
#include "match3/cells/pieces/Tools.h"

#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/props/PropManager.h"

namespace Zorvik::Match3Core {
namespace {

using namespace CellActions;

const RegisterCell<Cell_tool_row> kRowRegistration(CellType::tool_row);
const RegisterCell<Cell_tool_col> kColumnRegistration(CellType::tool_col);
const RegisterCell<Cell_tool_bomb> kBombRegistration(CellType::tool_bomb);
const RegisterCell<Cell_tool_butterfly> kButterflyRegistration(CellType::tool_butterfly);
const RegisterCell<Cell_tool_same> kSameRegistration(CellType::tool_same);

constexpr std::string_view kRocketAnimation = "spine_fireworkhorizontal";
constexpr float kRocketHideDelay = 0.3f;
constexpr int kBombIdleState = 2;
constexpr int kTakeOffOrder = 14;
constexpr int kFiringLanternRaise = 2;

// Decides only whether the rocket is hidden shortly after the hit. `Hit` passes the hit on to the
// `PropManager` either way.
bool FiresRocket(const EliminateReason& reason) {
  using enum EliminateReasonType;
  const EliminateReasonType type = reason.reasonType;
  return reason.IsPropHit() || type == same || type == swap_or_double_click || type == prop_with_prop_swap ||
         type == victory_reward;
}

}  // namespace

// Only the idle animation is named, so click and generate fall back to it through the defaults in
// `Look`. `Look` holds views, so the names must outlive the piece, as literals do.
Cell_tool_line::Cell_tool_line(const CellInfo& info)
    : ToolCell(info,
               {info.cellType == CellType::tool_row ? "tool_row_generate" : "tool_col_generate", kRocketAnimation}) {}

void Cell_tool_line::Hit(const EliminateReason& reason, GridPosition selfPos) {
  if (reason.reasonType == EliminateReasonType::color_combine_match_comboPos) return;
  if (FiresRocket(reason)) {
    // Drops the timer of an earlier hit, so that at most one is pending.
    changeScaleTimer_.Remove();
    changeScaleTimer_ = After(Use(), kRocketHideDelay, [this, selfPos] {
      // The scale belongs to the grid, not to the piece. If another piece has taken the place
      // within the 0.3 seconds, hiding the grid would hide that one.
      if (MiddleCellAt(selfPos) == this) GridAt(selfPos).moveGrid->transform->SetLocalScale(0);
    });
  }
  if (Type() == CellType::tool_row) {
    Managers::propManager->Tool_RowTrigger(reason, selfPos, HandOver(reason, selfPos));
  } else {
    Managers::propManager->Tool_ColTrigger(reason, selfPos, HandOver(reason, selfPos));
  }
}

void Cell_tool_line::DieAnim(EliminateReasonType, std::function<void()> onComplete) {
  IdleAnim();
  PlayOverIdle("launch");
  CompleteAfter(Tuning().LineDestorySelfDelay, std::move(onComplete));
}

Cell_tool_bomb::Cell_tool_bomb(const CellInfo& info)
    : ToolCell(info, {"tool_bomb_generate", "Bomb_Stand", "Bomb_Touch", "Bomb_Generate"}) {}

void Cell_tool_bomb::Hit(const EliminateReason& reason, GridPosition selfPos) {
  Managers::propManager->BombBeTrigger(reason, selfPos, HandOver(reason, selfPos));
}

void Cell_tool_bomb::IdleAnim() {
  ToolCell::IdleAnim();
  if (!skin || !Skeleton().model) return;
  if (Animator* animator = Skeleton().model->Get<Animator>()) animator->SetInteger("bombAnimState", kBombIdleState);
}

Cell_tool_butterfly::Cell_tool_butterfly(const CellInfo& info)
    : ToolCell(info, {"tool_butterfly_generate", "Kite_Stand", "Kite_Touch", "Kite_Generate"}) {}

void Cell_tool_butterfly::Hit(const EliminateReason& reason, GridPosition selfPos) {
  Managers::propManager->ButterflyTrigger(reason, selfPos, HandOver(reason, selfPos));
}

void Cell_tool_butterfly::DieAnim(EliminateReasonType type, std::function<void()> onComplete) {
  // Stays 0 without a skeleton or without the animation, so that `onComplete` is still scheduled.
  float seconds = 0;
  if (skin && Skeleton().skeleton) {
    skin->SetOrder(kTakeOffOrder);
    const Ref<TrackEntry> takeOff = Skeleton().skeleton->Play("Kite_Boom");
    if (takeOff) seconds = takeOff->Length();
  }
  // By the clock, so that it also completes when another animation cuts in.
  CompleteAfter(seconds, std::move(onComplete));
  ShowDieHighlight(type);
}

Cell_tool_same::Cell_tool_same(const CellInfo& info) : ToolCell(info, {"tool_same_generate", "spine_idle"}) {}

bool Cell_tool_same::RemovesUnfired(const EliminateReason& reason) const {
  return reason.reasonType == EliminateReasonType::pie || reason.reasonType == EliminateReasonType::full_bomb;
}

void Cell_tool_same::Hit(const EliminateReason& reason, GridPosition selfPos) {
  // Comes before `HandOver`, so the lantern goes without a blast. Its grid is unlocked here
  // because nothing is handed over that could do it later.
  if (RemovesUnfired(reason)) {
    Die(selfPos);
    GridAt(selfPos).SetLockType(LockReasonType::none);
    return;
  }
  // A tap fires it only where the player cannot choose the colour by a swap.
  const bool isTap =
      reason.reasonType == EliminateReasonType::swap_or_double_click && reason.cellType == CellType::none;
  // For example, a double click with cell type `none` does nothing while `CanBeSwappedAway` holds,
  // and the lantern stays ready. A swap that carries a cell type goes on to `SameTrigger`.
  if (isTap && CanBeSwappedAway(selfPos)) return;
  Managers::propManager->SameTrigger(reason, selfPos, HandOver(reason, selfPos));
}

void Cell_tool_same::DieAnim(EliminateReasonType, std::function<void()> onComplete) {
  // Counted from the layer in `info`, not from the current order, so a repeat does not add up:
  // layer 10 gives 12 each time.
  if (skin) skin->SetOrder(info.ScreenOrderLayer + kFiringLanternRaise);
  IdleAnim();
  PlayOverIdle("blaze");
  CompleteAfter(Tuning().SameCompleteDelay, std::move(onComplete));
}

void Cell_tool_same::Die(GridPosition selfPos) {
  ToolCell::Die(selfPos);
  PublishCollect(selfPos, Type());
}

}  // namespace Zorvik::Match3Core
