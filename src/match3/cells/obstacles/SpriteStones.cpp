/*
 * Handles four sprite-drawn obstacles that share one pattern: refuse hits that do not count, lower
 * info.HP, then either break at 0 or show the wear and set the grid's lock. They differ in which
 * hits count: the two hard kinds take prop hits only, the move stone also takes coloured neighbour
 * hits, and the colour stone takes those only in its own colour. The helpers choose the effect
 * from the HP left after the hit, and InitSkin is given that same HP for the look.
 */
#include "match3/cells/obstacles/SpriteStones.h"

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_hard_stone> kHardRegistration(CellType::hard_stone);
const RegisterCell<Cell_color_stone> kColorRegistration(CellType::color_stone);
const RegisterCell<Cell_move_stone> kMoveRegistration(CellType::move_stone);
const RegisterCell<Cell_hard_move_stone> kHardMoveRegistration(CellType::hard_move_stone);

constexpr int kFirstCrackedStage = 4;
constexpr int kPaintedHalfStage = 4;
constexpr int kPaintedCrackedStage = 3;

// HP 1 gives the 1_2 effect, 2 to 4 the 3_5 one, and 5 or more none. The caller deals with 0
// before asking.
std::string_view HardWearEffect(int hp) {
  if (hp == 1) return "effect_particle_hardstone1_2";
  return hp <= kFirstCrackedStage ? "effect_particle_hardstone3_5" : "";
}

// Unlike the other helpers, this one is also asked at 0: an HP of 4 gives the ending _5, 3 gives
// _4, and 2, 1 and 0 share _1_3.
std::string PaintedWearEffect(ColorType color, int hp) {
  const int colour = ToInt(color);
  if (hp == kPaintedHalfStage) return fmt::format("effect_particle_color_stone{}_5", colour);
  if (hp == kPaintedCrackedStage) return fmt::format("effect_particle_color_stone{}_4", colour);
  return fmt::format("effect_particle_color_stone{}_1_3", colour);
}

constexpr int kBarrelStages = 5;
constexpr float kBarrelLockSeconds = 0.15f;

// Numbered by the stage just lost: 4 left gives effect_particle_move_stone5, 1 left gives
// effect_particle_move_stone2, and 5 or more gives none.
std::string BarrelWearEffect(int hp) {
  return hp < kBarrelStages ? fmt::format("effect_particle_move_stone{}", hp + 1) : "";
}

// With 4 or 3 left the effect ends in 4_5, with 2 left in 3, and with 1 left in 1_2.
std::string_view IronBarrelWearEffect(int hp) {
  if (hp >= kBarrelStages) return "";
  if (hp >= 3) return "effect_particle_hard_move_stone4_5";
  return hp == 2 ? "effect_particle_hard_move_stone3" : "effect_particle_hard_move_stone1_2";
}

void PlayIfAny(std::string_view effect, GridPosition pos) {
  if (!effect.empty()) CellActions::PlayEffect(effect, pos);
}

}  // namespace

using namespace CellActions;

void Cell_hard_stone::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), color, info.HP);
}

void Cell_hard_stone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  // Once dying it takes nothing more.
  if (!reason.IsPropHit() || info.HP <= 0) return;
  --info.HP;
  PlayAudio(AudioType::sound_clear_hard_stone);
  if (info.HP == 0) {
    PlayEffect("effect_particle_hardstone1_2", selfPos);
    ReportBroken(selfPos, Type(), ScoreReason::Obstacle_Hard);
    return DieAfterAnim(reason.reasonType, selfPos);
  }
  PlayIfAny(HardWearEffect(info.HP), selfPos);
  InitSkin(Type(), color, info.HP);
  Pulse();
  GridAt(selfPos).SetLockType(LockReasonType::none);
}

void Cell_color_stone::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), color, info.HP);
}

void Cell_color_stone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  // Colour is compared for neighbour hits alone; a prop hit counts whatever its colour.
  const bool isOwnColour = reason.IsColoredNeighbourHit() && reason.color == color;
  if (!reason.IsPropHit() && !isOwnColour) return;
  if (info.HP <= 0) return Log::Warning("color_stone被重复消除，EliminateReason：{}", reason.reasonType);
  --info.HP;
  // Made before DieAfterAnim, so the effect played after that call needs nothing more from the
  // cell.
  const std::string effect = PaintedWearEffect(color, info.HP);
  if (info.HP == 0) {
    RecordRemoval();
    AddScore(ScoreReason::Obstacle_Normal);
    DieAfterAnim(reason.reasonType, selfPos);
    return PlayEffect(effect, selfPos);
  }
  InitSkin(Type(), color, info.HP);
  Pulse();
  GridAt(selfPos).SetLockType(LockReasonType::none);
  PlayEffect(effect, selfPos);
}

void Cell_move_stone::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), color, info.HP);
}

void Cell_move_stone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  if (info.HP <= 0) return Log::Warning("move_stone被重复消除了,EliminateReason : {}", reason.reasonType);
  --info.HP;
  if (info.HP == 0) {
    // The last effect is named here, as BarrelWearEffect is asked only while stages remain.
    PlayEffect("effect_particle_move_stone1", selfPos);
    PlayAudio(AudioType::sound_clear_move_stone);
    ReportBroken(selfPos, Type(), ScoreReason::Obstacle_Normal);
    return DieAfterAnim(reason.reasonType, selfPos);
  }
  // The helper's temporary string lives until this call ends, so passing it on as a string_view is
  // valid.
  PlayIfAny(BarrelWearEffect(info.HP), selfPos);
  InitSkin(Type(), color, info.HP);
  Pulse();
  GridAt(selfPos).SetLockTypeNone(LockReasonType::prop_range, kBarrelLockSeconds);
}

void Cell_hard_move_stone::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), color, info.HP);
}

void Cell_hard_move_stone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit()) return;
  PlayAudio(AudioType::sound_clear_hard_move_stone);
  if (info.HP <= 0) return Log::Warning("hard_move_stone被重复消除，EliminateReason：{}", reason.reasonType);
  // The check above leaves HP at 1 or more here, so the countdown meets the test for 0 exactly and
  // does not go below it.
  --info.HP;
  if (info.HP == 0) {
    PlayEffect("effect_particle_hard_move_stone1_2", selfPos);
    ReportBroken(selfPos, Type(), ScoreReason::Obstacle_Hard);
    return DieAfterAnim(reason.reasonType, selfPos);
  }
  PlayIfAny(IronBarrelWearEffect(info.HP), selfPos);
  InitSkin(Type(), color, info.HP);
  Pulse();
  GridAt(selfPos).SetLockType(LockReasonType::none);
}

}  // namespace Zorvik::Match3Core
