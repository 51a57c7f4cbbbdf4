/*
 * Runs the factory's cycle of hits and sends its colour out to other grids. BeTriggered lowers HP,
 * and at zero GenerateColorCell picks targets, MoveTo flies a sprite to each and CreateNormal
 * swaps the real piece in on arrival. Each target grid is locked from launch until after the
 * arrival, and the fall manager then looks for matches. The skin is worked out from color and HP
 * whenever it is refreshed, so HP is the one record of the stage.
 */
#include "match3/cells/pieces/Cell_factory.h"

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/SpriteManager.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_factory> kRegistration(CellType::factory);

constexpr int kStages = 3;
constexpr std::size_t kMostPiecesSent = 4;
constexpr int kFlyingOrder = 21;
constexpr float kHitLockSeconds = 0.1f;
constexpr float kArrivalScale = 0.75f;
constexpr float kArrivalGrowSeconds = 0.4f;

// Takes grids that are not busy, hold a matchable cell of another colour and have no obstacle on
// top. With 9 candidates it shuffles and keeps 4; with 4 or fewer it takes them as they come,
// since order then makes no difference.
std::vector<Ref<Grid>> PickTargets(ColorType color) {
  std::vector<Ref<Grid>> targets;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->IsBusy() || !grid->HasMatchedCell() || grid->GetColorType() == color) continue;
    if (grid->moveGrid->topObstacles.empty()) targets.push_back(grid);
  }
  if (targets.size() > kMostPiecesSent) {
    Random::Shuffle(targets);
    targets.resize(kMostPiecesSent);
  }
  return targets;
}

Ref<Node> MakeFlyingPiece(ColorType color, Vec3 from) {
  const Ref<Node> node = Node::Create(EnumName(CellType::normal), Managers::board->boardTrans);
  node->SetLayer(Layer::UI);
  node->SetPosition(from);
  const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
  renderer->SetSprite(SpriteManager::Instance().GetCellSprite(CellType::normal, color, 1));
  renderer->SetSortingOrder(kFlyingOrder);
  return node;
}

}  // namespace

using namespace CellActions;

SkeletonSkin& Cell_factory::Skeleton() const {
  return static_cast<SkeletonSkin&>(*skin);
}

void Cell_factory::SetInBoard(const Ref<Node>& parent) {
  if (!skin) skin = SkeletonSkin::FromTemplate("factory_generate", parent, info.ScreenOrderLayer);
  skin->SetTransformParent(parent);
  UpdateStateSkin();
}

void Cell_factory::IdleAnim() {
  MiddleCell::IdleAnim();
  UpdateStateSkin();
}

void Cell_factory::UpdateStateSkin() {
  if (!skin) return;
  // The clamp keeps the skin name between stages 1 and 3, whatever HP holds.
  Skeleton().SetSkin(EnumName(color), fmt::format("spine_factory_{}", std::clamp(info.HP, 1, kStages)), false);
}

void Cell_factory::PlayChange(std::string_view animation) {
  // HP is read again when the animation ends, not when it starts, so after quick hits the skin
  // settles on the latest stage.
  if (skin) Skeleton().Play(animation, Use(), [this] { UpdateStateSkin(); });
}

void Cell_factory::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  // Other hits return before HP changes, and so make no sound and take no lock.
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  --info.HP;
  PlayAudio(AudioType::sound_clear_factory);
  if (info.HP < 0) {
    Log::Warning("factory被重复消除，EliminateReason：{}", reason.reasonType);
  } else if (info.HP == 0) {
    GenerateColorCell(selfPos);
    // HP goes back to 3 before the refill animation starts, so its end shows the full stage. From
    // 3, the hits give 2, 1, then 0, which sends the pieces and starts over.
    info.HP = kStages;
    AddScore(ScoreReason::Obstacle_Normal);
    PlayChange("spine_factory_0_to_3");
  } else if (info.HP < kStages) {
    PlayEffect(fmt::format("effect_particle_factory0_{}", info.HP + 1), selfPos);
    // HP is already lowered here, so the first hit from 3 plays "spine_factory_3_to_2".
    PlayChange(fmt::format("spine_factory_{}_to_{}", info.HP + 1, info.HP));
  }
  GridAt(selfPos).SetLockTypeNone(LockReasonType::eliminating, kHitLockSeconds);
}

void Cell_factory::GenerateColorCell(GridPosition selfPos) {
  if (!IsColor(color)) return;
  for (const Ref<Grid>& target : PickTargets(color)) {
    MoveTo(MakeFlyingPiece(color, GridAt(selfPos).transform->Position()), *target);
  }
}

void Cell_factory::MoveTo(const Ref<Node>& creation, Grid& target) {
  // The lock is taken at launch, so the grid is held while the piece is still in the air.
  target.SetLockType(LockReasonType::generate_cell);
  Tween::Move(creation, target.transform->Position(), Tuning().factoryCreateCellMoveDuration)
      .OnComplete(*creation, [this, self = Owner(*this), creation, &target, pieceColor = color] {
        creation->Destroy();
        if (self.IsAlive()) CreateNormal(target, pieceColor);
      });
}

void Cell_factory::CreateNormal(Grid& target, ColorType pieceColor) {
  // The piece replaced may have been dying: the lock of its death goes with it, and this arrival holds the grid.
  target.SetLockType(LockReasonType::generate_cell);
  if (target.GetMiddleCell()) {
    // The layer lets go of the old cell before the pool takes it, so the grid never points at a
    // returned cell.
    CellObjectPool::Instance().DespawnCell(std::exchange(target.moveGrid->middleCell, nullptr));
  } else {
    Log::Warning("{} 的 MoveGridData is null", target.gridPosition);
  }
  MoveGridData& layer = target.EnsureMoveGrid();
  layer.SetMiddleCell(CellType::normal, pieceColor, 1, false);
  layer.SetGridPos(target.gridPosition);
  // The new piece lands at three quarters of its size and grows to full size in 0.4 s.
  layer.transform->SetLocalScale(kArrivalScale);
  Tween::Scale(layer.transform, 1, kArrivalGrowSeconds).SetEase(Tuning().propCreateEaseCurve);

  After(*this, Tuning().factoryCreateCellDelayUnlockTime, [&target] {
    // A hit meanwhile may have locked it for the new piece's death, which is not this release's to end.
    if (target.GetLockType() == LockReasonType::generate_cell) target.SetLockType(LockReasonType::none);
    // The search for matches runs even when the lock now belongs to someone else.
    Managers::fallManager->TryMatchAndCollect();
  });
}

}  // namespace Zorvik::Match3Core
