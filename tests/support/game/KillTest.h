#pragma once

#include <functional>

#include "support/game/GameTest.h"

namespace Drive {

/// A game that can be killed at every moment of what it plays.
class KillTest : public GameTest {
protected:
  /// Plays `act` on the running game, then launches the game afresh on each folder that a kill during it could leave:
  /// the folder as it stood before, and as it stood after each write that changed a file, in their order. `check`
  /// runs on each launch with the number of writes that had landed and their total; the game is left on the last.
  void ForEachKill(const std::function<void()>& act, const std::function<void(int landed, int writes)>& check);
};

}  // namespace Drive
