#pragma once

#include "engine/platform/Files.h"
#include "support/engine/EngineTest.h"

namespace Engine {

/// For the game's services without the game: a fresh world on a data folder of its own.
class OfflineTest : public EngineTest {
protected:
  OfflineTest() { Files::SetDataFolder(folder_.GetPath()); }

private:
  Files::TemporaryFolder folder_;
};

}  // namespace Engine
