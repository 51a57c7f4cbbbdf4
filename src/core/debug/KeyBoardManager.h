#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

/// The place for debug keys of the game's own. It has a turn in each frame of debug mode, and there are none.
class KeyBoardManager final : public Singleton<KeyBoardManager> {
public:
  void Update() {}
};

}  // namespace Zorvik
