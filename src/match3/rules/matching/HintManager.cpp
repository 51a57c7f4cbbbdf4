/*
 * Waits for the board to be calm, then searches it once for moves and either shows the best one or
 * reshuffles. LateUpdate drives it all from calmTime_: a short wait leads to the search, a longer
 * one to the display, and movement on the board resets both through CancelHint. A reshuffle first
 * changes the model, trying new orders and then new colours, and only afterwards slides the drawn
 * pieces to their new grids. Input is switched off when the new deal is found and on again when
 * the slide is over.
 */
#include "match3/rules/matching/HintManager.h"

#include "bridge/tracking/EliminateDataTrack.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/Cell.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kCalmBeforeSearch = 0.2f;
constexpr int kMaxShuffleDraws = 50;
constexpr float kShuffleWordTime = 1;
constexpr int kNoDirection = -1;

using Layers = std::vector<Ref<MoveGridData>>;

/// The way in which the piece must go, which is opposite to `direction`.
int GetHintAnimDirId(GridPosition direction) {
  // The index in this array is the id, so the order must not change. A direction of left gives 1;
  // one that is not listed gives kNoDirection.
  constexpr std::array kDirections{GridPosition::down, GridPosition::left, GridPosition::up, GridPosition::right};
  const auto found = std::ranges::find(kDirections, direction);
  return found == kDirections.end() ? kNoDirection : static_cast<int>(found - kDirections.begin());
}

void PlayHint(const HintGrid& hint) {
  // A hint that eliminates nothing by colour has an empty list, so the piece at its current
  // position is animated alone.
  if (hint.EliminateGrids.empty()) Managers::board->GetGrid(hint.CurrentPos)->HintAnim(true, kNoDirection, true);
  for (const GridPosition pos : hint.EliminateGrids) {
    // The piece to move stands one step along Direction and goes back to CurrentPos. With
    // CurrentPos {3, 4} and Direction right, the piece at {3, 5} is the mover and gets the id 3.
    const bool isToMove = pos == hint.CurrentPos + hint.Direction;
    Managers::board->GetGrid(pos)->HintAnim(true, isToMove ? GetHintAnimDirId(hint.Direction) : kNoDirection,
                                            !isToMove);
  }
}

/// In the model only: the pieces are still drawn where they were.
void Deal(const std::vector<GridPosition>& positions, const Layers& layers) {
  // Grid and layer refer to each other, so both sides are set together. The two lists must have
  // the same length and match by index.
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Managers::board->GetGrid(positions[i])->moveGrid = layers[i];
    layers[i]->SetGridPos(positions[i]);
  }
}

// Each order is dealt to the board before it is tested, because IsPlayable reads the board itself.
// The first playable deal stays in place; after 50 failures the original order is dealt back.
bool ShuffleDatasNotDeadGame(const std::vector<GridPosition>& positions) {
  Layers before;
  for (const GridPosition pos : positions) before.push_back(Managers::board->GetGrid(pos)->moveGrid);

  Layers layers = before;
  for (int draw = 0; draw < kMaxShuffleDraws; ++draw) {
    Random::Shuffle(layers);
    Deal(positions, layers);
    if (MoveSearch::IsPlayable()) return true;
  }
  Deal(positions, before);
  return false;
}

/// The piece keeps whatever it carries.
void Recolor(MiddleCell& piece, ColorType color) {
  piece.color = color;
  // The colour alone does not change the picture, so the skin is set again with the type and HP
  // that the piece already has.
  if (piece.skin) piece.skin->SetSkin(piece.Type(), color, piece.info.HP);
}

/// When no order of the pieces makes a move, as on a small board where no colour has three pieces, the plain ones
/// are given fresh colours of the level's refills instead, so that the player is never left without a move.
bool RecolorNotDeadGame(const std::vector<GridPosition>& positions) {
  std::vector<GridPosition> plain;
  for (const GridPosition pos : positions) {
    if (Managers::board->GetGrid(pos)->GetMiddleCellType() == CellType::normal) plain.push_back(pos);
  }
  const int step = Managers::stepManager->LeftSteps();
  // The draws are tried on this copy, and the board is touched only when one is playable. Pieces
  // that are not plain keep the colour they have here, and so take part in the test.
  ColorMap colors = MoveSearch::StandingColors();
  for (int draw = 0; draw < kMaxShuffleDraws; ++draw) {
    for (const GridPosition pos : plain) colors.Set(pos, Managers::randomCellManager->GetRandomColorType(step));
    if (!MoveSearch::IsPlayable(colors)) continue;
    for (const GridPosition pos : plain) Recolor(*Managers::board->GetGrid(pos)->moveGrid->middleCell, colors.At(pos));
    return true;
  }
  return false;
}

}  // namespace

// Runs through gates in a fixed order. A frame in which play is not allowed returns without
// touching calmTime_, while falling pieces or a board that does not stand reset it, so the wait
// starts from zero.
void HintManager::LateUpdate() {
  const FallDownManager& falls = *Managers::fallManager;
  const bool mayMove = Managers::stateManager->State == LevelState::Gaming && falls.AllowFallDown() &&
                       Managers::cellInputManager->AllowOperation();
  if (!mayMove) return;
  if (!falls.CheckAllFallDownComplete()) return CancelHint();

  calmTime_ += Time::Delta();
  if (calmTime_ < kCalmBeforeSearch) return;
  if (!EliminateManager::Instance().CheckStandState()) return CancelHint();
  // The turn's end may still spread chocolate or move a road, which must not happen in the middle of a reshuffle.
  if (falls.IsSettling()) return;

  // An empty list means that this calm spell has not been searched yet. The result is kept until
  // CancelHint, which spares a full search in each frame.
  if (hintGrids_.empty()) {
    hasSearched_ = true;
    hintGrids_ = MoveSearch::FindAll();
    if (hintGrids_.empty()) return ShuffleGrids();
  }
  // An engaged curHintGrid_ means that the routine already runs, so it is started once per spell.
  if (calmTime_ >= Tuning().ShowHintDelayTime && !curHintGrid_) {
    Log::Info("开始提示计时！{}", hintGrids_.size());
    curHintGrid_ = MoveSearch::Best(hintGrids_);
    showHintRoutine_ = StartRoutine(*this, ShowHintRoutine(*curHintGrid_));
  }
}

// hasSearched_ is left as it is: once the board has been searched, GetCurrentHintGrid goes on
// giving answers, by a new search if nothing is on display.
void HintManager::CancelHint() {
  calmTime_ = 0;
  hintGrids_.clear();
  curHintGrid_.reset();
  showHintRoutine_.Stop();
}

std::optional<HintGrid> HintManager::GetCurrentHintGrid() const {
  if (!hasSearched_) return std::nullopt;
  return curHintGrid_ ? curHintGrid_ : MoveSearch::Best(MoveSearch::FindAll());
}

// The hint is taken by value, so the routine has its own copy and does not depend on curHintGrid_,
// which CancelHint empties. The loop has no end of its own; stopping the handle ends it.
Routine HintManager::ShowHintRoutine(HintGrid hint) const {
  while (true) {
    PlayHint(hint);
    co_await Seconds(Tuning().HintAnimInterval);
  }
}

void HintManager::ShuffleGrids() {
  Log::Info("死局 重刷！");
  EliminateDataTrack::Instance().TrackEvent(DataTrackEventType::level_shuffle);
  // The found moves belong to the old order, so they are dropped before the pieces are dealt anew.
  CancelHint();

  std::vector<GridPosition> positions;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->HasMatchedCell() && grid->IsMoveable() && grid->IsSwapable()) positions.push_back(grid->gridPosition);
  }
  const bool isShuffled = ShuffleDatasNotDeadGame(positions) || RecolorNotDeadGame(positions);
  // Input goes off only when a slide will follow, because the end of AnimationShuffle is what
  // turns it on again. On failure it is set to allowed here, as no slide comes.
  Managers::cellInputManager->SetAllowOperation(!isShuffled);
  if (!isShuffled) return Log::Info("Error 无匹配产生！");

  EliminateManager::Instance().PlayWordEffect("word_shuffling");
  After(*this, kShuffleWordTime, [this, positions] { AnimationShuffle(positions); });
}

void HintManager::AnimationShuffle(const std::vector<GridPosition>& positions) {
  const float seconds = Tuning().AnimationShuffleTime;
  for (const GridPosition pos : positions) {
    const Ref<Grid> grid = Managers::board->GetGrid(pos);
    // Time has passed since the positions were collected, so a grid may have lost its moving
    // layer.
    if (!grid->moveGrid) continue;
    Node& node = *grid->moveGrid->transform;
    // The world position is kept, so the piece stays where it was drawn while its parent is
    // already the new grid. Moving it to the local zero then slides it there; without this it
    // would jump.
    node.SetParent(grid->transform, Keep::World);
    node.SetLocalScale(1);
    Tween::MoveLocal(node, Vec3(0), seconds, Ease::OutQuart);
  }
  Tween::Delay(*this, seconds).OnComplete(*this, [] { Managers::cellInputManager->SetAllowOperation(true); });
}

}  // namespace Zorvik::Match3Core
