/*
 * Lets a script start a level, play it by pointer and read how its board stands. The constants add
 * themselves to the lists of the registry when they are constructed, and the driver finds them
 * there: `Run` the commands, `State` the level field, `UntilRest` the rest condition. The `board`
 * command relies on that condition itself, to return only once the pieces have settled.
 */
#include <algorithm>

#include "drive/Boards.h"
#include "drive/Registry.h"
#include "engine/base/Strings.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

// The braces matter: they fix the order of reading from left to right, which parentheses would
// not.
GridPosition ReadPosition(Arguments& arguments) {
  return {arguments.Int(), arguments.Int()};
}

JsonValue LevelSummary() {
  // The state may be read before any level is built, when the managers below cannot be asked.
  if (!Managers::board) return {};
  JsonValue goals = JsonValue::Array();
  for (const auto& [goal, count] : Managers::goalManager->Counts()) {
    goals.Append(JsonValue::Array({EnumName(goal), count}));
  }
  return JsonValue::Object({{"number", LevelLoader::Instance().level},
                            {"state", EnumName(Managers::stateManager->State)},
                            {"moves", Managers::stepManager->LeftSteps()},
                            {"rows", Managers::board->Rows()},
                            {"cols", Managers::board->Columns()},
                            {"cells", static_cast<int>(Managers::board->AllGrids().size())},
                            {"goals", goals}});
}

// Without a board, or in any state but `Gaming`, the board counts as resting, so that it does not
// hold up a wait elsewhere in the game.
bool IsBoardAtRest() {
  if (!Managers::board || Managers::stateManager->State != LevelState::Gaming) return true;
  return !Managers::fallManager->IsSettling() && std::ranges::none_of(Managers::board->AllGrids(), &Grid::IsBusy);
}

const Command kBoard("board", "LEVEL", [](Driver& driver, Arguments& arguments) {
  Boards::Build(driver, arguments.Int());
  Boards::BeginPlay();
  driver.UntilRest();
});

const Command kSwap("swap", "ROW COL ROW COL [SECONDS]", [](Driver& driver, Arguments& arguments) {
  const GridPosition from = ReadPosition(arguments);
  const GridPosition to = ReadPosition(arguments);
  Boards::Swap(driver, from, to, arguments.IsEmpty() ? Driver::kDragSeconds : arguments.Seconds());
});

const Command kTapCell("tap-cell", "ROW COL", [](Driver& driver, Arguments& arguments) {
  // The point is worked out first, so a hole fails before any touch is sent.
  driver.Tap(Boards::PointOf(ReadPosition(arguments)));
});

const Command kGrids("grids", "", [](Driver&, Arguments&) {
  const std::string picture = Boards::Picture();
  JsonValue rows = JsonValue::Array();
  for (const std::string_view row : Split(picture, '\n')) rows.Append(std::string(row));
  return JsonValue::Object({{"rows", rows}});
});

const StateField kLevel("level", &LevelSummary);
// The name ends up in the timeout message: "waited 60 s for the board to rest".
const RestCondition kBoardAtRest("the board", &IsBoardAtRest);

}  // namespace
}  // namespace Drive
