/*
 * Checks which booster button glows when a level is nearly lost. Each case starts a level with its
 * own goal, shows the HUD, announces the moves left over the Bus and looks for a glow effect under
 * the buttons.
 */
#include <algorithm>

#include "core/ConstDefine.h"
#include "level/hud/UILevelPanel.h"
#include "match3/rules/goals/GoalManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

class BoosterHintTest : public LevelTest {
protected:
  /// Where every booster has been unlocked.
  BoosterHintTest() { levelNumber = 40; }
  /// Whether the HUD's button of that booster glows.
  static bool Glows(std::string_view button) {
    // A button that is missing counts as one that does not glow.
    Node* node = Managers::goalManager->TopUI()->GetNode().TryFindDeep(button);
    return node && std::ranges::any_of(node->Children(), [](const Ref<Node>& child) {
             return child->Name().starts_with("effect_UI_EveryDay_glow");
           });
  }
};

TEST_F(BoosterHintTest, TheLastMovesHintTheCrossForTwoPiecesAndTheHammerForOne) {
  struct Case {
    int piecesNeeded;
    int movesLeft;
    bool cross;
    bool hammer;
  };
  // The cross needs exactly two pieces on the very last move, the hammer one piece with one or two
  // moves left; three pieces hint nothing.
  const Case cases[] = {{2, 1, true, false}, {2, 2, false, false}, {1, 2, false, true},
                        {1, 1, false, true}, {1, 3, false, false}, {3, 1, false, false}};
  for (const auto [needed, left, cross, hammer] : cases) {
    SCOPED_TRACE(fmt::format("{} pieces needed, {} moves left", needed, left));
    Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .goals = fmt::format("[target_s4]{}[target_s4]", needed)});
    // The panel has to be up before the event is published, as the glow is looked for on its
    // buttons.
    Run("show UILevelPanel\nwait 0.5");
    Bus::Publish(ConstDefine::Event_ChangeStep, left);
    EXPECT_EQ(Glows("CrossProp"), cross);
    EXPECT_EQ(Glows("HammerProp"), hammer);
  }
}

}  // namespace
}  // namespace Zorvik
