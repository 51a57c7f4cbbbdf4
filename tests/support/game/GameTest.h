#pragma once

#include <memory>
#include <string_view>

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace Drive {

/// The whole game on a fresh data folder, at noon on 2024-01-01 UTC. It is launched by the first call that needs it,
/// so a test may first change `options` or write files. An exception caught or a name missing fails the test.
class GameTest : public testing::Test {
protected:
  GameTest();
  void TearDown() override;

  Driver& Game();
  /// Runs commands, one a line, and gives the last one's answer. A failure throws.
  Engine::JsonValue Run(std::string_view script);
  void Step(int frames = 1) { Game().Step(frames); }
  void Wait(float seconds) { Game().Wait(seconds); }
  /// A player who has been to the hall before comes back on a later day: the game is restarted, and waits in the hall
  /// with today's sign-in closed.
  void ComeBackNextDay();

  Options options;

private:
  Engine::Files::TemporaryFolder dataFolder_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace Drive
