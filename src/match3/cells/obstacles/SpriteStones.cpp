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

constexpr int kFirstCrackedStage = 4;
constexpr int kPaintedHalfStage = 4;
constexpr int kPaintedCrackedStage = 3;

std::string_view HardWearEffect(int hp) {
  if (hp == 1) return "effect_particle_hardstone1_2";
  return hp <= kFirstCrackedStage ? "effect_particle_hardstone3_5" : "";
}

std::string PaintedWearEffect(ColorType color, int hp) {
  const int colour = ToInt(color);
  if (hp == kPaintedHalfStage) return fmt::format("effect_particle_color_stone{}_5", colour);
  if (hp == kPaintedCrackedStage) return fmt::format("effect_particle_color_stone{}_4", colour);
  return fmt::format("effect_particle_color_stone{}_1_3", colour);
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
  if (const std::string_view effect = HardWearEffect(info.HP); !effect.empty()) PlayEffect(effect, selfPos);
  InitSkin(Type(), color, info.HP);
  Pulse();
  GridAt(selfPos).SetLockType(LockReasonType::none);
}

void Cell_color_stone::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), color, info.HP);
}

void Cell_color_stone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  const bool isOwnColour = reason.IsColoredNeighbourHit() && reason.color == color;
  if (!reason.IsPropHit() && !isOwnColour) return;
  if (info.HP <= 0) return Log::Warning("color_stone被重复消除，EliminateReason：{}", reason.reasonType);
  --info.HP;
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

}  // namespace Zorvik::Match3Core
