/*
 * Plays levels without a player. On each frame Update reads the level state: it loads the next
 * level when End is first seen, adds moves after a Fail, and in Gaming counts the time to the next
 * move. TryMove then follows the current hint, either with a swap through the input manager or
 * through UseProp, which looks for a neighbour to combine with before it sets the piece off in
 * place.
 */
#include <array>
#include <utility>

#include "core/app/GameDriver.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/EliminateReason.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/matching/HintManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kInterval = 1;
constexpr int kExtraMoves = 5;
constexpr std::array kSides{GridPosition::down, GridPosition::left, GridPosition::right, GridPosition::up};

/// The victory has already made it the level to play.
void LoadNextLevel() {
  LevelLoader& loader = LevelLoader::Instance();
  // Without a map the scene is not changed, and Update does not ask again while the state stays at
  // End.
  if (!loader.CreateMap(EliminateManager::Instance().Prepare2Level())) return;
  loader.InitUseProp();
  GameDriver::Instance().Go2EliminateScene();
}

// Takes back what entering Fail did: input is allowed again and the offer window closes. The moves
// are added before the state returns to Gaming, for TryMove does nothing at zero moves.
void PlayOn() {
  Managers::stepManager->SetChangeStep(kExtraMoves);
  Managers::cellInputManager->SetAllowOperation(true);
  Managers::stateManager->ChangeState(LevelState::Gaming);
  UIManager::Instance().CloseWindow("UIAddStep");
}

void UseProp(Grid& grid) {
  const bool isColorBomb = grid.GetMiddleCellType() == CellType::tool_same;
  for (const GridPosition side : kSides) {
    const Ref<Grid> other = Managers::board->FindGrid(grid.gridPosition + side);
    // A `tool_same` piece may be swapped with any neighbour that can move, other special pieces
    // only with another special piece.
    if (!other || !other->moveGrid || !(isColorBomb || other->HasProp())) continue;
    Managers::cellInputManager->Swap(grid.gridPosition, other->gridPosition);
    // A locked grid shows that the swap has taken hold. Otherwise the next side is tried.
    if (grid.IsLocked()) return;
  }
  // This kind is not set off in place. It waits for a later try.
  if (isColorBomb) return;
  Managers::stepManager->UseStep(true);
  const bool isOnCloth = static_cast<bool>(grid.GetCell(CellType::footcloth));
  grid.BeTriggered({.reasonType = EliminateReasonType::swap_or_double_click, .haveFootCloth = isOnCloth});
}

void TryMove() {
  const auto hint = Managers::hintManager->GetCurrentHintGrid();
  // The hint can be older than the board, so nothing is done while pieces fall, and the grid's
  // lock is tested below.
  if (!hint || Managers::fallManager->IsHaveFallDownCell() || Managers::stepManager->LeftSteps() == 0) return;
  Grid& grid = *Managers::board->GetGrid(hint->CurrentPos);
  if (grid.IsLocked()) return;
  if (grid.HasProp() && hint->Direction == GridPosition::zero) {
    UseProp(grid);
  } else if (grid.IsMoveable()) {
    Managers::cellInputManager->Swap(hint->CurrentPos, hint->CurrentPos + hint->Direction);
  }
}

/// A testing aid of the level scene. While the driver's `AutoPlayMode` is on, it follows the hint once a second, gives
/// itself moves when it fails and goes from level to level.
class AutoPlayComponent final : public Component {
  void Update() override {
    if (!Managers::hintManager || !GameDriver::Instance().AutoPlayMode) return;
    // This is a reference on purpose: PlayOn changes the state, and the Gaming test after it must
    // see the new value in the same frame.
    const LevelState& state = Managers::stateManager->State;
    // The old value comes back from the exchange, so the next level is loaded on the change from
    // false to true and not on each further frame in End.
    const bool hadEnded = std::exchange(hasEnded_, state == LevelState::End);
    if (hasEnded_ && !hadEnded) return LoadNextLevel();
    if (state == LevelState::Fail) PlayOn();
    if (state != LevelState::Gaming || !Managers::cellInputManager->AllowOperation()) return;

    curTime_ += Time::Delta();
    // Time counts only while input is allowed. With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, so
    // the third frame moves, and the extra 0.2 is dropped.
    if (curTime_ < kInterval) return;
    curTime_ = 0;
    TryMove();
  }

  float curTime_ = 0;
  bool hasEnded_ = false;
};

const RegisterComponent<AutoPlayComponent> kRegistration("AutoPlayComponent");

}  // namespace
}  // namespace Zorvik::Match3Core
