/*
 * Sets off a bomb alone, with another bomb or with a rocket. Each entry point records score and
 * goal, plans the removal of the piece, and starts the damage through `Blast` or a routine.
 * Effects, waves and shakes run beside it on `Later` timers, so only their delays keep the look in
 * step with the hits.
 */
#include "match3/props/BombProps.h"

#include "core/audio/AudioType.h"
#include "match3/board/CameraManager.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/BlastShapes.h"
#include "match3/props/LineProps.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core::BombProps {
namespace {

using namespace CellActions;
using BlastShapes::Positions;

constexpr float kRemovalDelay = 0.1f;
constexpr float kLineStageSeconds = 0.25f;

constexpr Ripple kSingleRipple{DistortType::Bomb, 0.15f, 0.7f};
constexpr Ripple kDoubleRipple{DistortType::Bomb_Bomb, 0.4f, 0.8f};

void ShowBoom(const Activation& bomb, float delay, std::string_view effect, Ripple ripple) {
  Activation::Later(delay, [bomb, effect, ripple] {
    bomb.PlayEffect(effect);
    bomb.PlayRipple(ripple);
  });
}

void ShakeCamera(GridPosition pos, float delay, CameraShakeReason reason) {
  Activation::Later(delay, [pos, reason] { Managers::cameraManager->AddShake(reason, pos); });
}

void ShakeGrids(GridPosition pos, float delay, const Positions& range, ShakeSource source) {
  Activation::Later(delay, [pos, range, source] { Managers::gridShakeManager->StartRoundShake(pos, range, source); });
}

// With stages of 0.25 seconds, the rows go 0.25 seconds after the start and the columns at 0.5.
// `bomb` comes by value because the routine outlives the call.
Routine ClearRowsThenColumns(Activation bomb) {
  co_await Seconds(kLineStageSeconds);
  Managers::cameraManager->AddShake(CameraShakeReason::Line_Bomb, bomb.pos);
  LineProps::TriggerTripleLine(CellType::tool_row, bomb);
  co_await Seconds(kLineStageSeconds);
  PlayAudio(AudioType::sound_tool_bomb_line);
  LineProps::TriggerTripleLine(CellType::tool_col, bomb);
}

}  // namespace

void TriggerSingleBomb(const Activation& bomb, bool canShake) {
  AddScore(ScoreReason::Trigger_Bomb);
  PublishCollect(bomb.pos, GoalType::tool_bomb);
  Positions area = BlastShapes::GetBombTriggerPositions(bomb.pos);
  // A piece on the board is removed by its `dieAction`. Without one there is no piece to remove,
  // so the bomb's own grid, which the shape leaves out, joins the blast and is hit too.
  if (bomb.dieAction) {
    Activation::Later(kRemovalDelay, [bomb] { bomb.Remove(); });
  } else {
    area.push_back(bomb.pos);
  }
  const Positions range = bomb.Blast(std::move(area), EliminateReasonType::bomb, Tuning().BombTriggerCellsDelay);

  PlayAudio(AudioType::sound_tool_bomb);
  ShowBoom(bomb, Tuning().BombStartBoomEffectDelay, "effect_bomb_1", kSingleRipple);
  // Leaves out only the two shakes; the blast, the sound and the effect are already under way.
  if (!canShake) return;
  ShakeCamera(bomb.pos, Tuning().BombTriggerCellsDelay, CameraShakeReason::Bomb);
  ShakeGrids(bomb.pos, Tuning().BombStartWaveEffectDelay, range, ShakeSource::Bomb_Single);
}

void TriggerDoubleBomb(const Activation& bomb, bool isVertical) {
  AddScore(ScoreReason::Bomb_Bomb);
  PublishCollect(bomb.pos, GoalType::tool_bomb_bomb);
  const Positions range = bomb.Blast(BlastShapes::GetDoubleBombTriggerPositions(bomb.pos), EliminateReasonType::bomb,
                                     Tuning().DoubleBombTriggerCellsDelay);
  // The effect draws both bombs.
  GridAt(bomb.pos).moveGrid->transform->SetLocalScale(0);
  // The hidden piece still plays its animation, because the end of it brings the removal.
  bomb.RemoveAfterDieAnim(EliminateReasonType::bomb);

  PlayAudio(AudioType::sound_tool_bomb_bomb);
  ShowBoom(bomb, Tuning().DoubleBombStartBoomEffectDelay, isVertical ? "effect_bombbomb_2" : "effect_bombbomb",
           kDoubleRipple);
  ShakeCamera(bomb.pos, Tuning().DoubleBombTriggerCellsDelay, CameraShakeReason::Bomb_Bomb);
  ShakeGrids(bomb.pos, Tuning().BombDoubleStartWaveEffectDelay, range, ShakeSource::Bomb_Double);
}

void TriggerBombLine(const Activation& bomb, bool isVertical) {
  AddScore(ScoreReason::ColRow_Bomb);
  PublishCollect(bomb.pos, GoalType::tool_bomb_line);
  bomb.RemoveAfterDieAnim(EliminateReasonType::bomb);
  PlayAudio(AudioType::sound_tool_bomb_line);
  Activation::Later(Tuning().BombStartBoomEffectDelay,
                    [bomb, isVertical] { bomb.PlayEffect(isVertical ? "effect_linebomb_2" : "effect_linebomb"); });
  // Goes through `Fire` and not `Later`, which is for steps that need not keep the turn open.
  Managers::propManager->Fire(ClearRowsThenColumns(bomb));
}

}  // namespace Zorvik::Match3Core::BombProps
