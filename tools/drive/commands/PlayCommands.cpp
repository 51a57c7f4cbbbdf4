/*
 * Lets a script have the level played, in full or for some moves, and have its board checked. The
 * play command reports the outcome with the moves and goals left.
 */
#include "drive/play/Invariants.h"
#include "drive/play/Player.h"
#include "match3/board/Managers.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

const Command kPlay("play", "[MOVES]", [](Driver& driver, Arguments& arguments) {
  // The step and goal managers are read after play ends, so they must still exist then.
  const PlayResult result = arguments.IsEmpty() ? Play(driver) : Play(driver, arguments.Int());
  return JsonValue::Object({{"result", EnumName(result)},
                            {"moves_used", MovesUsed()},
                            {"moves_left", Managers::stepManager->LeftSteps()},
                            {"goals_left", Managers::goalManager->GetRemainGoalsCount()}});
});

const Command kCheckBoard("check-board", "", [](Driver& driver, Arguments&) { CheckBoard(driver); });

}  // namespace
}  // namespace Drive
