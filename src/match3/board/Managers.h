#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class Board;
class CameraManager;
class CellInputManager;
class FallDownManager;
class GoalManager;
class GridShakeManager;
class HintManager;
class LevelStateManager;
class MagicPropManager;
class PropManager;
class RandomCellManager;
class ScoreManager;
class SpawnCellManager;
class SpecialCtrlManager;
class StepManager;
class WallManager;

/// The managers of the running level, and the rules of a level's lifetime:
///
/// - Every manager is a `LevelObject` with a default constructor. It owns its own timers, tweens and routines:
///   `After(*this, ...)`. Bus subscriptions, and work that belongs to no one object, are owned by `Level()`.
/// - `Clear` ends all of them at once, so no callback of a level ever runs after it.
/// - Managers, grids and cells stay in memory to the end of that frame: code that clears the level may run to its end.
/// - With no level running, `if (Managers::board)` is false and `Managers::board->` throws. It never crashes.
/// - A destructor only frees memory. Anything else that must be undone goes into `DisposeAction()`.
namespace Managers {

inline Ref<Board> board;
inline Ref<CellInputManager> cellInputManager;
inline Ref<StepManager> stepManager;
inline Ref<FallDownManager> fallManager;
inline Ref<WallManager> wallManager;
inline Ref<SpecialCtrlManager> specialCtrlManager;
inline Ref<HintManager> hintManager;
inline Ref<MagicPropManager> magicPropManager;
inline Ref<PropManager> propManager;
inline Ref<GoalManager> goalManager;
inline Ref<GridShakeManager> gridShakeManager;
inline Ref<RandomCellManager> randomCellManager;
inline Ref<SpawnCellManager> spawnCellManager;
inline Ref<LevelStateManager> stateManager;
inline Ref<CameraManager> cameraManager;
inline Ref<ScoreManager> scoreManager;

/// Lives from `Begin` to `Dispose` or `Clear`. Outside that time it is dead, and what it is given never runs.
Owner Level();
/// The steps that end the level, in the order of adding. They may run twice: `DisposeAction().Add(*this, ...)`.
Signal<>& DisposeAction();
/// Holds memory that the level may still point to (the cells of a disposed pool) until the frame of `Clear` ends.
void KeepUntilCleared(std::shared_ptr<void> object);

/// Opens a level's lifetime, clearing one that is still open.
void Begin();
/// Ends play before the scene is left: runs `DisposeAction()` and ends `Level()`. The managers stay.
void Dispose();
/// `Dispose`, and then every `LevelObject` ends.
void Clear();

/// Makes a manager for its field: `Managers::Create(Managers::board)`.
template <class T>
T& Create(Ref<T>& field) {
  const auto manager = std::make_shared<T>();
  KeepUntilCleared(manager);
  field = manager.get();
  return *manager;
}

}  // namespace Managers
}  // namespace Zorvik::Match3Core
