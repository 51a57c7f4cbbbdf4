#pragma once

#include <functional>

#include "support/game/GameTest.h"

namespace Drive {

/// A game that can be killed at every moment of what it plays.
class KillTest : public GameTest {
protected:
  /// Plays `act` on the running game, then launches the game afresh on each folder that a kill during it could leave:
  /// the folder as it stood before, and for each group of writes that changed files, in their order, the folder with
  /// its journal written and each of its files replaced in turn, and then as it stood after the group. `check` runs
  /// on each launch with the number of the kill and their total; the last one leaves every write landed, and the game
  /// is left on it.
  void ForEachKill(const std::function<void()>& act, const std::function<void(int kill, int kills)>& check);
};

}  // namespace Drive
