/*
 * Plays a special match from the first hit on its neighbours to the birth of the special piece.
 * Start hits the neighbours, shows the streaks and then sends each piece to the combine point,
 * where it is hit on arrival; a piece that cannot fly is hit where it stands. The effects on a
 * flying piece are timed as shares of ComboDuration. A delay of that same length ends in
 * ComboPiece, which swaps in the special piece, counts it and locks its grid for a short while.
 */
#include "match3/rules/matching/Gathering.h"

#include "bridge/ads/AdManager.h"
#include "core/audio/AudioType.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/PropManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik::Match3Core::Gathering {
namespace {

constexpr int kFlyingOrder = 30;
constexpr float kFadedAlpha = 0.3f;
constexpr Vec3 kHorizontalDistortionScale{1.1f, 0.6f, 1};
constexpr Vec3 kVerticalDistortionScale{0.6f, 1.1f, 1};
constexpr Vec3 kCombinePointScale{0.5f};
constexpr float kPropStartScale = 0.75f;
constexpr float kPropGrowTime = 0.4f;

// As shares of the whole flight.
constexpr float kFadeShare = 0.9f;
constexpr float kDiagonalShare = 0.8f;
constexpr float kSquashShare = 0.6f;

// The colour is read from the piece's cell, so this must run while the cell is still there; a
// piece without one hits nothing.
void HitNeighbours(const MatchedPiece& piece) {
  if (!piece.Cell()) return;
  const EliminateReason hit{
      .reasonType = EliminateReasonType::color_around, .color = piece.Cell()->color, .cellType = CellType::normal};
  Managers::propManager->TriggerAroundCells(piece.GetGrid().gridPosition, hit,
                                            EliminateReasonType::color_combine_match);
}

void PlayStreak(const MatchedPiece& piece, GridPosition combinePoint) {
  const Grid& grid = piece.GetGrid();
  if (!piece.Cell() || grid.gridPosition == combinePoint) return;
  // The guard above also keeps the distance from being zero. A piece two rows above the point in
  // the same column has cosine 2 / 2 = 1 and an angle of 90 + 0 = 90; a piece in the same row has
  // cosine 0 and an angle of 90 + 90 = 180.
  const float cosine = (grid.gridPosition - combinePoint).row / grid.gridPosition.GetEuclideanDistance(combinePoint);
  const auto streak =
      EffectManager::Instance().PlayEffect("effect_synthetise_line", grid.moveGrid->transform, Layer::Effect);
  if (streak) streak->GetNode().SetLocalAngle(90 + glm::degrees(std::acos(cosine)));
}

void SqueezeDiagonally(MiddleCell& cell, const Ref<SpriteRenderer>& sprite, GridPosition way) {
  auto& resources = EliminateCommonRes::Instance();
  const std::string_view kind = cell.Type() == CellType::timer_bomb ? "timer_bomb" : "f";
  sprite->SetMaterial(resources.GetMat("DistortionSprite"));
  sprite->SetSprite(resources.GetSprite(fmt::format("{}{}", kind, ToInt(cell.color))));
  cell.skin->hasChangeMat = true;

  // The signs tell the two diagonals apart. A way of {2, -1} has the product -2 and is mirrored by
  // a half turn about the vertical axis; {-2, -1} has the product 2 and is drawn as it is.
  if (way.row * way.column < 0) {
    sprite->GetNode().SetLocalRotation({0, 180, 0});
    sprite->OwnMaterial().SetFloat("Reversal", 1);
  }
  // Ends at 0.8 of the flight, so the squeeze is complete before the piece arrives.
  Tween::Value(cell.Use(), 0, 1, Tuning().ComboDuration * kDiagonalShare,
               [sprite](float ratio) { sprite->OwnMaterial().SetFloat("_Ratio", ratio); });
}

/// Fades the piece and stretches it along its way.
void Distort(MiddleCell& cell, GridPosition way) {
  cell.skin->SetOrder(kFlyingOrder);
  const Ref<SpriteRenderer> sprite = cell.skin->GetSpriteRenderer();
  // Without a renderer the piece only gets its new order. It still flies, because the flight is
  // started by ComboDrop.
  if (!sprite) return;

  const float seconds = Tuning().ComboDuration;
  Tween::Fade(sprite, kFadedAlpha, seconds * kFadeShare).SetEase(Tuning().comboFadeEaseCurve).OwnedBy(cell.Use());
  cell.skin->hasChangeAlpha = true;

  // The way falls into three cases: a diagonal one is squeezed by the material, a zero one belongs
  // to the piece already on the combine point, which shrinks to half its size, and a straight one
  // is stretched by scale. For {0, 2} the row is 0, so the sprite becomes 1.1 wide and 0.6 high.
  if (way.row != 0 && way.column != 0) {
    SqueezeDiagonally(cell, sprite, way);
  } else if (way == GridPosition::zero) {
    Tween::Scale(sprite, kCombinePointScale, seconds * kFadeShare, Ease::InQuad).OwnedBy(cell.Use());
  } else {
    const Vec3 scale = way.row == 0 ? kHorizontalDistortionScale : kVerticalDistortionScale;
    Tween::Scale(sprite, scale, seconds * kSquashShare, Ease::InQuad).OwnedBy(cell.Use());
  }
}

// Only plain pieces and timer bombs with no obstacle on top are drawn along. The cell is tested
// first, since its type is read afterwards.
bool CanFly(const MatchedPiece& piece) {
  const Ref<MiddleCell> cell = piece.Cell();
  return cell && piece.GetGrid().moveGrid->topObstacles.empty() &&
         (cell->Type() == CellType::normal || cell->Type() == CellType::timer_bomb);
}

// A piece that cannot fly is hit at once with the reason of a normal match. The others are hit on
// arrival, and the one that already stands on the combine point gets a reason type of its own.
void ComboDrop(const MatchedPiece& piece, GridPosition to, int comboIndex) {
  if (!CanFly(piece)) return piece.Hit({.reasonType = EliminateReasonType::color_match});

  Grid& grid = piece.GetGrid();
  const EliminateReason hit{.reasonType = grid.gridPosition == to ? EliminateReasonType::color_combine_match_comboPos
                                                                  : EliminateReasonType::color_combine_match,
                            .cellType = CellType::normal,
                            .secondaryPosition = to,
                            .comboIndex = comboIndex};
  Distort(*piece.Cell(), to - grid.gridPosition);
  // Piece and hit are captured by value, since the callback may run long after this call has
  // returned.
  grid.moveGrid->CombineTo(to, [piece, hit] { piece.Hit(hit); });
}

// Both line types share the last pair, so a row and a column piece count alike.
std::pair<RecorderType, TaskTarget> CountersOf(MatchType type) {
  if (type == MatchType::bomb) return {RecorderType::Make_bomb, TaskTarget::MakeBombs};
  if (type == MatchType::butterfly) return {RecorderType::Make_butterfly, TaskTarget::MakeRockets};
  if (type == MatchType::same) return {RecorderType::Make_same, TaskTarget::MakeRainbows};
  return {RecorderType::Make_line, TaskTarget::MakeFireworks};
}

void ComboPiece(GridPosition pos, MatchType type) {
  const Ref<Grid> grid = Managers::board->GetGrid(pos);
  // Made without the growth of CreatePropCell, because the piece grows here from 0.75 to 1 on a
  // curve of its own. A second scale tween on the same transform would compete with this one.
  MatchManager::CreatePropCell(*grid, ToCellType(type), false);
  grid->moveGrid->transform->SetLocalScale(kPropStartScale);
  Tween::Scale(grid->moveGrid->transform, 1, kPropGrowTime).SetEase(Tuning().propCreateEaseCurve);

  const auto [recorder, task] = CountersOf(type);
  DailyTaskManager::Instance().DoCollectAnim(task, grid->transform->Position());
  RecorderManager::Instance().Record(recorder, 1, false);
  AdManager::Instance().TryTriggerAdGift(AdGiftTriggerReason::CombineFirstProp);

  grid->SetLockType(LockReasonType::generate_cell);
  After(*grid, Tuning().ComboCompleteDelay, [grid] {
    // A blast may have set the new piece off already, and then the lock is the blast's.
    if (grid->GetLockType() == LockReasonType::generate_cell) grid->SetLockType(LockReasonType::none);
  });
}

}  // namespace

// The order matters: neighbours and streaks need the pieces' cells, while ComboDrop may hit a
// piece immediately. All three walk the same list, and the special piece follows only after the
// delay.
void Start(const MatchResult& match, const std::vector<MatchedPiece>& pieces) {
  const GridPosition point = match.combinePoint;
  std::ranges::for_each(pieces, HitNeighbours);
  CellActions::PlayEffect("effect_synthetise", point);
  for (const MatchedPiece& piece : pieces) PlayStreak(piece, point);
  CellActions::PlayAudio(AudioType::sound_match_create);

  int comboIndex = 0;
  // The index starts at 1 and also counts pieces that cannot fly, so the indexes of the flying
  // ones may have gaps.
  for (const MatchedPiece& piece : pieces) ComboDrop(piece, point, ++comboIndex);
  // As long as the flights and made after them, so it completes when all have arrived, even if one was cut short.
  Tween::Delay(Managers::Level(), Tuning().ComboDuration)
      .OnComplete(Managers::Level(), [point, type = match.matchType] {
        // The lock is tested on arrival, not at the start: if the board was locked during the
        // flight, the pieces are still gathered but no special piece is made.
        if (!EliminateManager::Instance().LockBoard()) ComboPiece(point, type);
      });
}

}  // namespace Zorvik::Match3Core::Gathering
