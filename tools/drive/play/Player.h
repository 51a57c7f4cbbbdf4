#pragma once

#include <functional>
#include <limits>

#include "drive/Registry.h"
#include "engine/base/Enum.h"

namespace Drive {

ENGINE_ENUM(PlayResult, playing, won, lost);

/// Something that tells the player what to do, such as a tutorial. While `isWaiting` holds, the player makes no move of
/// its own and calls `follow`, which carries out one step by pointer.
struct Guide : Registered<Guide> {
  Guide(std::function<bool()> isWaiting, std::function<void(Driver&)> follow)
      : isWaiting(std::move(isWaiting)), follow(std::move(follow)) {}

  std::function<bool()> isWaiting;
  std::function<void(Driver&)> follow;
};

/// Plays the running level by pointer until it is won or lost, or the board rests after `moves` moves.
/// It checks the invariants at every rest, and fails on a broken one or a stall.
PlayResult Play(Driver& driver, int moves = std::numeric_limits<int>::max());

/// Runs until the player could move, the level is decided or a guide waits, and checks the invariants there.
void CheckBoard(Driver& driver);

}  // namespace Drive
