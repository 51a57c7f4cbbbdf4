#include "support/game/GameTest.h"

#include "drive/Arguments.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Drive {

using namespace Engine;

GameTest::GameTest() {
  Clock::SetTimeZone("UTC");
  options.dataFolder = dataFolder_.GetPath();
  Files::SetDataFolder(options.dataFolder);
}

void GameTest::TearDown() {
  Files::FailStep(0);
  if (!driver_) return;
  driver_->Quit();
  driver_->CheckProblems();
}

Driver& GameTest::Game() {
  if (!driver_) {
    driver_ = std::make_unique<Driver>(options);
    Files::SetFlushing(false);
  }
  return *driver_;
}

JsonValue GameTest::Run(std::string_view script) {
  JsonValue answer;
  for (const std::string_view line : Split(script, '\n')) {
    try {
      if (!WithoutComment(line).empty()) answer = Game().Run(line);
    } catch (const Error& error) {
      throw Error("{}: {}", Trim(line), error.what());
    }
  }
  return answer;
}

}  // namespace Drive
