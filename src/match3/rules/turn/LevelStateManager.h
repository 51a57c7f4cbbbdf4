#pragma once

#include <functional>
#include <memory>

#include "core/timer/Timer.h"
#include "engine/base/Enum.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class BonusTime;

ENGINE_ENUM(LevelState, BeforeStart, Gaming, Complete, Fail, End, Quit);
// No move is left, or a timer bomb ran out.
ENGINE_ENUM(FailReason, None, Step_WentOff, Clock_WentOff);

/// Holds the coarse state of the level, and carries out what each change of it means.
class LevelStateManager final : public LevelObject {
public:
  LevelStateManager();
  ~LevelStateManager() override;

  /// `Fail` takes its reason. A decided level can only go on to `Quit` and `End`, and an ended one nowhere.
  void ChangeState(LevelState state, FailReason reason = FailReason::None);
  /// Complete, quit or ended: nothing can win or fail it any more.
  bool IsDecided() const {
    return State == LevelState::Complete || State == LevelState::End || State == LevelState::Quit;
  }

  /// Starts bonus time, once. Without this call it starts 3 s after the victory.
  void VictoryView();
  bool IsBonusTime() const { return bonusTime_ != nullptr; }

  /// Locks the board, and ends its effects, its routines and every timer of the scene.
  void ClearProcess(const std::function<void()>& onCompleted = {});

  LevelState State = LevelState::BeforeStart;

private:
  void VictoryLogic();
  void Fail(FailReason reason);
  void Quit();
  void EndLevel();
  void OnVictoryRewardProgressEnd();

  Timer victoryViewTimer_;
  std::unique_ptr<BonusTime> bonusTime_;
};

}  // namespace Zorvik::Match3Core
