#include "match3/cells/large/PortalCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using namespace Match3Core;

class PortalsTest : public LevelTest {
protected:
  static PortalCtrl& Portals() { return Managers::specialCtrlManager->portalCtrl(); }
};

TEST_F(PortalsTest, EntranceLeadsToAnExitThatCanTakeAPieceAndASharedExitToTheLaterEntry) {
  // Entries are exit then entrance, and read from the last; the two bad ones are dropped.
  Build(Sketch{.rows = {"1 2 3 4", ". 3 . 2", "2 . 1 3"},
               .screen = "[from]1,0,2,3\n0,0,2,3\n2,0,2,3\n0,2,2,2\n1,3,2,1\n1,1,9,9\n1,1,2\n0,0,2,1[from]"});
  const PortalCtrl& portals = Portals();

  EXPECT_TRUE(portals.IsFromPoint({2, 3}) && portals.IsToPoint({1, 0}));
  EXPECT_FALSE(portals.IsFromPoint({1, 0}) || portals.IsToPoint({2, 3}) || portals.IsToPoint({1, 1}));
  // A sole exit is given even while full; of several, only one that is free.
  EXPECT_EQ(portals.GetToPoint({2, 2}), (GridPosition{0, 2}));
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(portals.GetToPoint({2, 3}), (GridPosition{1, 0}));
  EXPECT_EQ(portals.GetToPoint({2, 1}), GridPosition::none);
  EXPECT_EQ(portals.GetToPoint({0, 1}), GridPosition::none);

  EXPECT_EQ(portals.GetFromPoint({0, 0}), (GridPosition{2, 1}));
  EXPECT_EQ(portals.GetFromPoint({1, 3}), (GridPosition{2, 1}));
  EXPECT_EQ(portals.GetFromPoint({2, 2}), GridPosition::none);
  // A door for each of the three entrances and six exits.
  EXPECT_EQ(Managers::specialCtrlManager->specialEffectObjects.size(), 9U);
}

TEST_F(PortalsTest, LevelWithoutPortalsAnswersNothing) {
  Build(Sketch{.rows = {"1 2", "2 1"}});
  EXPECT_FALSE(Portals().IsFromPoint({1, 0}) || Portals().IsToPoint({0, 0}));
  EXPECT_EQ(Portals().GetToPoint({1, 0}), GridPosition::none);
  EXPECT_EQ(Portals().GetFromPoint({0, 0}), GridPosition::none);
  EXPECT_TRUE(Managers::specialCtrlManager->specialEffectObjects.empty());
}

}  // namespace
}  // namespace Zorvik
