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
  /// As `ForEachKill`, for a save layer that lands what one frame hands over whole: only the folders as they stood
  /// between two frames' writes.
  void ForEachKillBetweenFrames(const std::function<void()>& act,
                                const std::function<void(int landed, int writes)>& check);

private:
  void Kill(const std::function<void()>& act, const std::function<void(int landed, int writes)>& check,
            bool isFrameWhole);
};

}  // namespace Drive
