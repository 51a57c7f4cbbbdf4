/*
 * Runs chest stones that wear down one stage a hit and report a gem, if they hold one, when they
 * break. ChestStone does the hits, the pictures and the breaking, and asks its subclasses through
 * virtual methods whether there is a gem, how it is named and how it is reported. One subclass
 * answers from a flag shared by all its stones, the other from a field of each stone.
 */
#include "match3/cells/obstacles/Cell_move_static_stone.h"

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_move_static_stone> kRegistration(CellType::move_static_stone);
const RegisterCell<Cell_move_static_stone_rand> kRandRegistration(CellType::move_static_stone_rand);

constexpr int kTopStage = 5;
constexpr int kFirstWornStage = 4;
constexpr float kHitLockSeconds = 0.1f;

// Read at each draw and break, not copied into the stones: SetState changes the answer for all of
// them at once but redraws none.
int holdsGreenGem = 0;

}  // namespace

using namespace CellActions;

SkeletonSkin& ChestStone::Skeleton() const {
  return static_cast<SkeletonSkin&>(*skin);
}

void ChestStone::SetInBoard(const Ref<Node>& parent) {
  if (!skin) skin = SkeletonSkin::FromTemplate(TemplateName(), parent, info.ScreenOrderLayer);
  skin->SetTransformParent(parent);
  UpdateStateSkin();
}

// Ends up inside animation names: a green gem at HP 1 gives spine_move_static_stone1_green, no gem
// gives spine_move_static_stone1_empty.
std::string_view ChestStone::Look() const {
  return HeldGem() == 1 ? GemName() : "empty";
}

void ChestStone::UpdateStateSkin() {
  if (!skin) return;
  if (info.HP == 1) Skeleton().Play(fmt::format("spine_move_static_stone1_{}", Look()));
  if (info.HP > 1 && info.HP <= kTopStage) Skeleton().Play(fmt::format("spine_move_static_stone{}", info.HP));
}

void ChestStone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  // Stops before the decrement, so a stone already at 0 and waiting to die cannot lose HP or
  // report its gem twice.
  if (info.HP <= 0) return Log::Warning("{}被重复消除，EliminateReason：{}", Type(), reason.reasonType);
  --info.HP;
  if (info.HP == 0) return Break(reason, selfPos);
  PlayAudio(AudioType::sound_clear_move_static_stone);
  Wear(selfPos);
}

// HP is already lowered here. A hit from 4 to 3 plays spine_move_static_stone4_to_3 with the
// effect; from 2 to 1 it plays the spine_move_static_stone2_ change with the look added and no
// effect; a stone left at 5 or more shows no change.
void ChestStone::Wear(GridPosition selfPos) {
  const bool isWorn = info.HP <= kFirstWornStage;
  if (isWorn && info.HP > 1 && HasEffects()) PlayEffect("effect_particle_move_static_stone3_5", selfPos);
  const std::string change = info.HP == 1 ? fmt::format("spine_move_static_stone2_{}", Look())
                                          : fmt::format("spine_move_static_stone{}_to_{}", info.HP + 1, info.HP);
  if (isWorn && skin) Skeleton().Play(change, Use(), [this] { UpdateStateSkin(); });
  GridAt(selfPos).SetLockTypeNone(LockReasonType::eliminating, kHitLockSeconds);
}

void ChestStone::Break(EliminateReason reason, GridPosition selfPos) {
  if (HasEffects()) PlayEffect("effect_particle_move_static_stone1", selfPos);
  RecordRemoval();
  AddScore(ScoreReason::Obstacle_Normal);
  const bool hasGem = HeldGem() == 1;
  PlayAudio(hasGem ? AudioType::sound_done_move_static_stone : AudioType::sound_clear_move_static_stone);
  if (hasGem) ReportGem(selfPos);
  if (skin) Skeleton().Play(fmt::format("spine_move_static_stone1_{}_to_0", Look()));
  DieAfterAnim(reason.reasonType, selfPos);
}

void Cell_move_static_stone::SetState(int state) {
  holdsGreenGem = state;
}

int Cell_move_static_stone::HeldGem() const {
  return holdsGreenGem;
}

void Cell_move_static_stone::ReportGem(GridPosition selfPos) {
  PublishCollect(selfPos, CellType::move_static_stone);
}

void Cell_move_static_stone_rand::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  // Every hit, so that a match beside it that does not count can be told from one that never reached it.
  Log::Info("旁消颜色是{}", reason.color);
  ChestStone::BeTriggered(reason, selfPos);
}

void Cell_move_static_stone_rand::ReportGem(GridPosition selfPos) {
  // A stone found inside, which names its goal itself.
  PublishCollect(selfPos, GoalType::move_static_stone_rand_auto, CellType::stone);
}

// The gem flag is cleared so that a stone used again does not start with the gem of its last use.
void Cell_move_static_stone_rand::OnDespawn() {
  ChestStone::OnDespawn();
  state = 0;
}

}  // namespace Zorvik::Match3Core
