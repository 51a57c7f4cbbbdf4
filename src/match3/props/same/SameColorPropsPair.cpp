// Two same-colour pieces: they circle each other, and then a wave from their place clears the whole board.
#include "core/audio/AudioType.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/CameraManager.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/props/PropManager.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/same/RadialBlurEffects.h"
#include "match3/props/same/SameColorProps.h"
#include "match3/props/same/SameEffects.h"

namespace Zorvik::Match3Core {
namespace {

using namespace CellActions;

/// From the surviving piece toward its partner, in world units.
constexpr float kBlastOffset = 0.7f;
constexpr float kBlurSeconds = 0.8f;
constexpr float kDistortSeconds = 3;
constexpr float kWaveSeconds = 1.5f;

// `self` is the grid where the surviving piece fires, and `partner` the one where the swap began.
// The delayed steps capture it by value, since they run after TriggerDoubleSame has returned.
struct Pair {
  GridPosition self;
  GridPosition partner;
  bool haveFootCloth;

  bool IsVertical() const { return self.column == partner.column; }
  Vec3 BlastCentre() const {
    const GridPosition step = partner - self;
    // For neighbours the step has length 1. From column 4 to a partner at column 3 in the same row
    // it is (-1, 0), which puts the centre 0.7 below the grid's own x.
    return GridAt(self).transform->Position() + Vec3(step.column, step.row, 0) * kBlastOffset;
  }
};

std::vector<GridPosition> GetDoubleSameTriggerPositions(GridPosition except) {
  std::vector<GridPosition> positions;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    // Only the given grid is left out; busy and empty ones are included.
    if (grid->gridPosition != except) positions.push_back(grid->gridPosition);
  }
  return positions;
}

void RemovePiece(Grid& grid) {
  // The lock outlasts the piece and runs out by itself, so nothing here has to free the grid.
  grid.SetLockTypeNone(LockReasonType::prop_range, Tuning().NormalCellByPropDieTime);
  grid.DespawnMoveGridAndCell();
}

void Swell(const Pair& pair) {
  PlayAudio(AudioType::sound_tool_same_blast);
  const char* const effect = pair.IsVertical() ? "effect_TWO_same2" : "effect_TWO_same";
  EffectManager::Instance().PlayEffect(effect, pair.BlastCentre(), true, Layer::Default);
}

void Blur() {
  const Ref<Camera> camera = CameraManager::MainCamera();
  const Ref<RadialBlurEffects> radial = camera ? camera->GetNode().Get<RadialBlurEffects>() : nullptr;
  // Without a main camera, or without the effect on its node, the blast goes on unblurred.
  if (!radial) return;
  radial->PlayAnim();
  // OnEnableSelf is the call that ends the blur, 0.8 seconds after it began.
  Tween::Delay(*radial, kBlurSeconds).OnComplete(*radial, [radial] { radial->OnEnableSelf(); });
}

void Blast(const Pair& pair, const std::vector<GridPosition>& range) {
  PropManager& props = *Managers::propManager;
  Managers::cameraManager->AddShake(CameraShakeReason::Same_Same, pair.self);
  DistortEffectManager::Instance().PlayDistortEffect(pair.BlastCentre(), DistortType::Same_Same, kDistortSeconds);
  // Both grids have lost their pieces by now, so the jelly under them is hit here by name.
  for (const GridPosition pos : {pair.self, pair.partner}) {
    if (GridAt(pos).GetCell(CellType::jelly)) props.TriggerBottomCell(pos);
  }
  props.TrySpreadFootclothRange(pair.haveFootCloth, GetDoubleSameTriggerPositions(pair.partner));
  const EliminateReason hit{.reasonType = EliminateReasonType::full_bomb, .haveFootCloth = pair.haveFootCloth};
  // These are the grids that were locked before the dance, not a fresh selection.
  props.TriggerRangeGrids2(range, hit, pair.self);

  // Both pieces left the board without their own removal, which would have told the goals.
  PublishCollect(pair.self, CellType::tool_same);
  PublishCollect(pair.self, CellType::tool_same);
}

}  // namespace

void SameColorProps::TriggerDoubleSame(GridPosition selfPos, GridPosition secondaryPosition, bool haveFootCloth) {
  const Pair pair{selfPos, secondaryPosition, haveFootCloth};
  PlayAudio(AudioType::sound_tool_same_same);
  PublishCollect(selfPos, GoalType::tool_same_same);
  // The range is fixed and locked before anything moves, and the blast later gets a copy of the
  // same list.
  Positions range = GetDoubleSameTriggerPositions(secondaryPosition);
  Managers::propManager->LockRangeGrids(range, LockReasonType::full_bomb);
  // Only the survivor is left to remove; Combine took the partner off before it fired this one.
  RemovePiece(GridAt(selfPos));
  SameEffects::DancePair(selfPos, secondaryPosition, pair.BlastCentre());

  // DancePair moves the pair for the same length of time, so the burst comes as it reaches the
  // centre.
  After(*this, Tuning().DoubleSameStartBoomEffectDelay, [pair] { Swell(pair); });
  After(*this, Tuning().DoubleSameStartPostScreenEffectDelay, Blur);
  After(*this, Tuning().DoubleSameStartClearAllCellDelay, [this, pair, range] {
    // This Finish answers the Begin in SameTrigger. It is timed from the blast, so falling stays
    // off for another 1.5 seconds.
    After(*this, kWaveSeconds, [this] { Finish(); });
    Blast(pair, range);
  });
}

}  // namespace Zorvik::Match3Core
