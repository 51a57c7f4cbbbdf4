/*
 * Gives three obstacles their own answer to hits, each counted in info.HP. The firefly box pays
 * out a collect for each counted hit until it is empty; the mushroom stops losing HP once ripe and
 * waits for a hit with the mushroom reason; the lotus opens at one hit and breaks at the next,
 * unless a fall-down event with no new hit before it closes it first. Only the lotus depends on
 * events: its first hit subscribes, and despawning ends that.
 */
#include "match3/cells/obstacles/GardenCells.h"

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "engine/base/Bus.h"
#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MoveGridData.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_firefly> kFireflyRegistration(CellType::firefly);
const RegisterCell<Cell_mushroom> kMushroomRegistration(CellType::mushroom);
const RegisterCell<Cell_lotus> kLotusRegistration(CellType::lotus);

constexpr int kMostLights = 4;
constexpr float kBumpScale = 1.3f;
constexpr float kBumpSeconds = 0.1f;
constexpr float kFireflyLeavesAfter = 0.5f;
constexpr float kFireflyLockSeconds = 0.15f;
constexpr int kClosedLotus = 2;
constexpr float kLotusLockSeconds = 0.1f;

bool IsMushroomHit(const EliminateReason& reason) {
  return reason.IsColoredNeighbourHit() || reason.IsPropHit() || reason.reasonType == EliminateReasonType::magic_bomb;
}

}  // namespace

using namespace CellActions;

SkeletonSkin& Cell_firefly::Skeleton() const {
  return static_cast<SkeletonSkin&>(*skin);
}

void Cell_firefly::SetInBoard(const Ref<Node>& parent) {
  if (!skin) skin = SkeletonSkin::FromTemplate("firefly_generate", parent, info.ScreenOrderLayer);
  skin->SetTransformParent(parent);
  UpdateStateSkin();
}

// Capped at 4, so an HP of 6 still shows firefly_light4. At 0 the last look stays, and the closing
// animation of the final hit takes over.
void Cell_firefly::UpdateStateSkin() {
  if (skin && info.HP > 0)
    Skeleton().SetSkin(fmt::format("firefly_light{}", std::min(info.HP, kMostLights)), {}, false);
}

void Cell_firefly::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  if (info.HP <= 0) return Log::Warning("汉堡被重复消除了,EliminateReason : {}", reason.reasonType);
  --info.HP;
  UpdateStateSkin();
  if (info.HP > 0) {
    Bump(selfPos);
    // Half a second later the box may already be gone, so the callback holds only the position and
    // is tied to the level.
    After(Managers::Level(), kFireflyLeavesAfter, [selfPos] { PublishCollect(selfPos, CellType::firefly); });
    if (skin) Skeleton().Play("spine_firefly_box_open", Use(), [this] { Skeleton().Play("spine_firefly_box_close"); });
    PlayAudio(AudioType::sound_show_firefly);
    return GridAt(selfPos).SetLockTypeNone(LockReasonType::prop_range, kFireflyLockSeconds);
  }
  if (skin) {
    Skeleton().Play("spine_firefly_box_open", Use(), [this] { Skeleton().Play("spine_firefly_box_close_empty"); });
  }
  DieAfterAnim(reason.reasonType, selfPos);
  PlayAudio(AudioType::sound_clear_firefly);
  ReportBroken(selfPos, Type(), ScoreReason::Obstacle_Normal);
}

void Cell_firefly::Bump(GridPosition selfPos) {
  const Ref<MoveGridData> layer = GridAt(selfPos).moveGrid;
  if (!layer) return;
  // A second hit starts the bump over instead of stacking it.
  if (bump_.IsActive()) {
    // A killed bump leaves the layer partly scaled, and the yoyo returns to where it began: one
    // started at 1.2 would leave the layer at 1.2.
    bump_.Kill();
    layer->transform->SetLocalScale(1);
  }
  bump_ = Tween::Scale(layer->transform, kBumpScale, kBumpSeconds).SetLoops(2, LoopType::Yoyo);
}

void Cell_firefly::OnDespawn() {
  MiddleCell::OnDespawn();
  bump_.Kill();
}

void Cell_mushroom::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), ColorType::none, info.HP);
}

void Cell_mushroom::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (reason.reasonType == EliminateReasonType::color_around && !reason.IsColoredNeighbourHit()) return;
  Grid& grid = GridAt(selfPos);
  // Tested before the decrement, so hits stop lowering HP at 1: a mushroom starting at 3 ripens
  // after two hits, and later ones only clear the lock until the mushroom reason bursts it.
  if (IsRipe()) {
    grid.SetLockType(LockReasonType::none);
    if (reason.reasonType != EliminateReasonType::mushroom) return;
    PlayAudio(AudioType::sound_done_mushroom);
    AddScore(ScoreReason::Obstacle_Hard);
    PublishCollect(selfPos, Type());
    return DieAfterAnim(EliminateReasonType::mushroom, selfPos);
  }
  if (!IsMushroomHit(reason)) return;
  --info.HP;
  PlayAudio(AudioType::sound_clear_mushroom);
  InitSkin(Type(), ColorType::none, info.HP);
  Pulse();
  grid.SetLockType(LockReasonType::none);
}

void Cell_mushroom::Die(GridPosition selfPos) {
  LeaveAndRevealNotedChild(selfPos);
  // Counted as it goes, not at its last hit.
  RecordRemoval();
}

void Cell_lotus::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), ColorType::none, info.HP);
}

void Cell_lotus::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  // Subscribes once, and later hits find it active. A lotus that has not been hit has nothing to
  // close.
  if (!changeStateEvent_.IsActive()) {
    changeStateEvent_ = Bus::Subscribe(Use(), ConstDefine::Event_OnAllFallDownComplete, [this] { ChangeLotusState(); });
  }
  Grid& grid = GridAt(selfPos);
  --info.HP;
  if (info.HP == 1) {
    // Marks the coming fall-down event as belonging to this hit, so that event does not close the
    // lotus.
    isTrigger_ = true;
    InitSkin(Type(), ColorType::none, info.HP);
    Pulse();
  } else if (info.HP == 0) {
    PlayAudio(AudioType::sound_done_lotus);
    ReportBroken(selfPos, Type(), ScoreReason::Obstacle_Hard);
    Die(selfPos);
  } else {
    Log::Warning("lotus被重复消除，EliminateReason：{}", reason.reasonType);
  }
  grid.SetLockTypeNone(LockReasonType::prop_range, kLotusLockSeconds);
}

void Cell_lotus::ChangeLotusState() {
  // Reads and clears the mark in one step. A hit opens the lotus at HP 1, the first event clears
  // the mark, and a second event without a hit puts HP back to 2.
  if (std::exchange(isTrigger_, false)) return;
  info.HP = kClosedLotus;
  InitSkin(Type(), ColorType::none, info.HP);
}

void Cell_lotus::OnDespawn() {
  MiddleCell::OnDespawn();
  // With the old subscription gone, the first hit of the next use finds none active and subscribes
  // afresh.
  changeStateEvent_.Dispose();
  isTrigger_ = false;
}

}  // namespace Zorvik::Match3Core
