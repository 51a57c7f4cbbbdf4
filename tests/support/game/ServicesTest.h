#pragma once

#include <string_view>
#include <vector>

#include "core/app/SceneLoader.h"
#include "support/game/GameTest.h"

namespace Drive {

/// The game's services (bundles, tables, saves, the bridge) with no loading screen, no hall and no ticking driver.
class ServicesTest : public GameTest {
protected:
  ServicesTest() { options.firstScene = ""; }

  /// Starts them, or starts them anew on the same data folder. The player has no diamonds.
  void Launch(Zorvik::SceneType scene = Zorvik::SceneType::HallScene);
  /// An empty scene of that name.
  void Enter(Zorvik::SceneType scene);
  /// For this run, an empty window takes the place of that one.
  static void UseEmptyWindow(std::string_view name);
  static bool IsShowing(std::string_view window);

  /// The arguments of the native calls of that name since this was last asked, for whatever name.
  std::vector<std::string> NativeCalls(std::string_view name);
};

}  // namespace Drive
