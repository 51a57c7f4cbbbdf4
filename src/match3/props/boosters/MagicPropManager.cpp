/*
 * Plays the hammer, the brush and the hand as timed routines on the board. Each public Use method
 * starts its routine inside Work, whose count is what IsWorking reads. The routines share Spend
 * for the cost and the records, and Animate to wait for a model's animation. The hammer and the
 * brush hit grids directly, while the hand exchanges two pieces and then applies the matches. Each
 * one also deals with the fall manager, since pieces must not drop at the wrong moment.
 */
#include "match3/props/boosters/MagicPropManager.h"

#include <algorithm>
#include <vector>

#include "bridge/tracking/EliminateDataTrack.h"
#include "core/ConstDefine.h"
#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/input/PieceSwap.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {
namespace {

using CellActions::GridAt;

// What Spend needs to know about one booster: the item it takes, the sound, and the two records of
// its use.
struct Booster {
  Item item;
  AudioType sound;
  RecorderType recorder;
  DataTrackPropType tracked;
};

constexpr Booster kHammer{Item::Hammer, AudioType::sound_magic_hammer, RecorderType::Use_magic_hammer,
                          DataTrackPropType::hammer};
constexpr Booster kBrush{Item::Cross, AudioType::sound_magic_bomb, RecorderType::Use_magic_brush,
                         DataTrackPropType::brush};
constexpr Booster kHand{Item::Glove, AudioType::sound_magic_glove, RecorderType::Use_magic_hand,
                        DataTrackPropType::hand};

// From the start of the effect until the hit lands.
constexpr float kHammerSwingSeconds = 0.8f;
constexpr float kHandMoveSeconds = 0.2f;

/// One stroke of the brush. It is held beside its line, with its tip on it, and runs on past the last grid.
struct Stroke {
  GridPosition step;
  Vec3 beside;
  // Added to the last grid's position, so that the brush ends beyond it.
  Vec3 overrun;
  float angle;
};

// If the last grid of the row stands at (2, 1), the brush stops at (3, 1.3).
constexpr Stroke kRowStroke{GridPosition::right, {0, 0.3f, 0}, {1, 0, 0}, 0};
// The same model turned to run downward, held to the right of its line.
constexpr Stroke kColumnStroke{GridPosition::down, {0.3f, 0, 0}, {0, -1, 0}, -90};
// The paint is a child of the brush, so this offset turns with it and serves both strokes.
constexpr Vec3 kBrushTip{-0.3f, -0.3f, 0};

void Spend(const Booster& booster) {
  ItemManager::Instance().AddItemCount(ToInt(booster.item), -1, ItemChangeReason::UseProp, false, true);
  PlaySound(booster.sound, false);
  RecorderManager::Instance().Record(booster.recorder, 1, false);
  EliminateDataTrack::Instance().TrackPropUse(booster.tracked);
}

// The node stays until the caller destroys it, as Sweep and Hand do at their end.
std::shared_ptr<SkeletonSkin> MakeModel(std::string_view name, Vec3 position) {
  const Ref<Node> parent = Managers::board->bordersTrans;
  const Ref<Node> model = RTemplate::Instance().Instantiate(TEMPLATETYPE::Effect, name, parent);
  auto skin = std::make_shared<SkeletonSkin>(parent, model, true);
  skin->SetOrder(MagicPropManager::MAGIC_ORDER);
  skin->transform->SetPosition(position);
  return skin;
}

/// Ends at once for an animation that is missing, so that a booster can never hang.
Routine Animate(Ref<SkeletonAnimation> skeleton, std::string_view name) {
  const Ref<TrackEntry> entry = skeleton ? skeleton->Play(name) : nullptr;
  while (entry && !entry->IsFinished()) co_await NextFrame{};
}

/// The grids of the whole line through `pos`, in the direction of `step`.
std::vector<GridPosition> LineThrough(GridPosition pos, GridPosition step) {
  const Board& board = *Managers::board;
  while (!board.IsOutOfBoundary(pos - step)) pos = pos - step;
  // The walk starts from the border, wherever `pos` is. With columns 0 to 6 and a hole at 3, the
  // list is 0, 1, 2, 4, 5, 6. It has at least one entry if `pos` is a valid grid, and Sweep relies
  // on that for front() and back().
  std::vector<GridPosition> line;
  for (; !board.IsOutOfBoundary(pos); pos = pos + step) {
    if (board.IsVaildPos(pos)) line.push_back(pos);
  }
  return line;
}

// Hits the first grid at once and then one more after each MagicBrushMoveTime, locked or not.
Routine ClearUpCell(std::vector<GridPosition> line, EliminateReason hit) {
  for (const GridPosition pos : line) {
    GridAt(pos).BeTriggered(hit, true);
    co_await Seconds(Tuning().MagicBrushMoveTime);
  }
}

Routine Sweep(Owner owner, GridPosition pos, Stroke stroke, EliminateReason hit, std::function<void()> onSwept) {
  const std::vector<GridPosition> line = LineThrough(pos, stroke.step);
  const Vec3 end = GridAt(line.back()).transform->Position() + stroke.beside + stroke.overrun;
  const auto brush = MakeModel("magic_bomb", GridAt(line.front()).transform->Position() + stroke.beside);
  brush->transform->SetLocalAngle(stroke.angle);
  const Ref<EffectObject> paint =
      EffectManager::Instance().PlayEffect("effect_magic_bomb_do", brush->transform, Layer::Effect);
  if (paint) {
    paint->GetNode().SetLocalPosition(kBrushTip);
    paint->GetNode().SetLocalAngle(0);
  }
  co_await Animate(brush->skeleton, "appear");

  // Started and not awaited, so that the hits run alongside the brush's movement.
  StartRoutine(owner, ClearUpCell(line, hit));
  // One move time for each grid, the pace of ClearUpCell: 7 grids take 7 times as long as one.
  const float seconds = Tuning().MagicBrushMoveTime * static_cast<float>(line.size());
  const Tween move = Tween::Move(brush->transform, end, seconds);
  co_await move;
  // Called before the brush fades, so that falling need not wait for the animation.
  if (onSwept) onSwept();

  co_await Animate(brush->skeleton, "disappear");
  // Its paint goes on fading where it lies.
  if (paint) paint->GetNode().SetParent(Managers::board->bordersTrans, Keep::World);
  // Comes after the paint has been moved to another parent, as it would otherwise go with the
  // brush.
  brush->transform->Destroy();
}

// The pieces have already changed places. Without a match nothing is recorded, and they stay where
// they are.
void ApplyHandMatches(GridPosition from, GridPosition to) {
  const std::vector<MatchResult> matches = MatchManager::FindMatchOnSwap(from, to);
  if (matches.empty()) return;
  RecorderManager::Instance().Record(RecorderType::Correct_swap, 1, false);
  MatchManager::ApplyMatch(matches);
}

}  // namespace

// A count and not a flag, so that with two boosters at once IsWorking holds until the last one
// ends.
Routine MagicPropManager::Work(Routine booster) {
  ++working_;
  co_await std::move(booster);
  --working_;
}

void MagicPropManager::UseMagicHammer(GridPosition pos) {
  StartRoutine(*this, Work(Hammer(pos)));
}

Routine MagicPropManager::Hammer(GridPosition pos) {
  EffectManager::Instance().PlayEffect("effect_magic_Hammer_do", GridAt(pos).transform, Layer::Default);
  // Paid at the start of the swing, whatever the hammer then hits.
  Spend(kHammer);
  co_await Seconds(kHammerSwingSeconds);

  GridAt(pos).BeTriggered({.reasonType = EliminateReasonType::magic_hammer}, true);
  Bus::Publish(ConstDefine::Event_UseMagicHammerComplete, true);
  // Gives the cell that was hit time to die before the board looks for matches and lets pieces be
  // collected.
  co_await Seconds(Tuning().NormalCellDieTime);
  Managers::fallManager->TryMatchAndCollect();
}

void MagicPropManager::UseMagicBrush(GridPosition pos, bool haveCarpet) {
  // Uses the reason `line`, so grids take the brush as they take a line piece.
  StartRoutine(*this, Work(Brush(pos, {.reasonType = EliminateReasonType::line, .haveFootCloth = haveCarpet})));
}

Routine MagicPropManager::Brush(GridPosition pos, EliminateReason hit) {
  // Pieces must not drop into the swept row before the column has been swept too.
  if (Managers::fallManager->AllowFallDown()) Managers::fallManager->SetFallable(false);
  Spend(kBrush);
  // Goes out before the first stroke, so it does not mean that the board is at rest; IsWorking
  // tells that.
  Bus::Publish(ConstDefine::Event_UseMagicBombComplete, true);

  const std::function<void()> resumeFalling = [] { Managers::fallManager->SetFallable(true); };
  co_await Sweep(*this, pos, kRowStroke, hit, nullptr);
  // Starts when the row's brush is gone. The grid at `pos` lies on both lines, so it is hit twice.
  co_await Sweep(*this, pos, kColumnStroke, hit, resumeFalling);
}

bool MagicPropManager::CanHandLift(GridPosition pos) {
  const Ref<MiddleCell> cell = GridAt(pos).GetMiddleCell();
  // Asks whether a part of this type is registered at this very position.
  const auto isBound = [pos](const auto& part) {
    return Managers::specialCtrlManager->CheckPosHaveCellType(pos, part->Type());
  };
  // `cell` is tested first because the later tests read through it. The obstacles on top are
  // tested too, as any of them may be bound while the piece is not.
  return cell && cell->skin && !isBound(cell) && std::ranges::none_of(GridAt(pos).moveGrid->topObstacles, isBound);
}

void MagicPropManager::UseMagicHand(GridPosition curGridPos, GridPosition toGridPos,
                                    std::function<void()> onCompleted) {
  // An empty callback becomes one that does nothing, so Hand can call it without a test.
  if (!onCompleted) onCompleted = [] {};
  StartRoutine(*this, Work(Hand(curGridPos, toGridPos, std::move(onCompleted))));
}

Routine MagicPropManager::Hand(GridPosition from, GridPosition to, std::function<void()> onCompleted) {
  // Both pieces are remembered before the hand closes, to tell later whether they are still the
  // same ones.
  const Ref<MiddleCell> held = GridAt(from).GetMiddleCell();
  const Ref<MiddleCell> other = GridAt(to).GetMiddleCell();
  const auto hand = MakeModel("magic_hand", GridAt(from).transform->Position());
  co_await Animate(hand->skeleton, "swap1");

  const auto isStillAt = [](const Ref<MiddleCell>& cell, GridPosition pos) {
    // Compares the piece itself, so another one that has moved in meanwhile does not pass, nor
    // does one that has become busy or bound.
    return GridAt(pos).GetMiddleCell() == cell && !GridAt(pos).IsBusy() && CanHandLift(pos);
  };
  const bool canSwap = isStillAt(held, from) && isStillAt(other, to);
  if (canSwap) {
    Tween::Follow(hand->transform, GridAt(to).transform, kHandMoveSeconds);
    // Here `onCompleted` waits for the exchange to report back; without a swap it runs at once.
    PieceSwap(from, to).Exchange([onCompleted](bool) { onCompleted(); });
    // Only in this branch, which is why a swap that fails costs nothing.
    Spend(kHand);
  } else {
    onCompleted();
  }
  Bus::Publish(ConstDefine::Event_UseMagicHandComplete, canSwap);
  // As long as the hand's move, and waited for even without a swap.
  co_await Seconds(kHandMoveSeconds);

  Managers::fallManager->Try2TriggerCollectionCell();
  co_await Animate(hand->skeleton, "swap2");
  // Waits for the closing animation, so that matched pieces do not go while the hand still holds
  // them.
  if (canSwap) ApplyHandMatches(from, to);
  co_await Animate(hand->skeleton, "leave");
  hand->transform->Destroy();
}

}  // namespace Zorvik::Match3Core
