/*
 * Checks when SpecialCtrlManager gives its controllers their turn's end, and how its registry
 * behaves as controllers come and go. CountingCtrl makes the passes visible by counting its
 * TurnEndDo calls. The first test starts a pass through the event bus, which includes the wait for
 * the board; the second calls TurnEndDo on the manager directly.
 */
#include "core/ConstDefine.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

class SpecialCtrlsTest : public LevelTest {
protected:
  static SpecialCtrlManager& Ctrls() { return *Managers::specialCtrlManager; }
};

/// Counts its turns' ends.
struct CountingCtrl final : BaseLargeCellCtrl {
  CountingCtrl() : BaseLargeCellCtrl(CellType::normal) {}
  void TurnEndDo() override { ++turns; }
  int turns = 0;
};

TEST_F(SpecialCtrlsTest, TurnEndPassWaitsForTheBoardAndAMoveMadeMeanwhileCancelsIt) {
  Start(Sketch{.rows = {"1 2 1", "2 1 2"}});
  CountingCtrl& counter = Ctrls().Create<CountingCtrl>();
  const auto endTurn = [] { Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 1); };

  // With no grid locked, the pass runs within Publish, so the count is read without a Wait.
  endTurn();
  EXPECT_EQ(counter.turns, 1);

  At(0, 0).SetLockType(LockReasonType::eliminating);
  endTurn();
  Wait(0.1f);
  EXPECT_EQ(counter.turns, 1);
  At(0, 0).SetLockType(LockReasonType::none);
  Wait(0.1f);
  EXPECT_EQ(counter.turns, 2);

  At(0, 0).SetLockType(LockReasonType::eliminating);
  endTurn();
  // The pass is still waiting for the locked grid when a step is used. That drops it for good:
  // unlocking afterwards leaves the count at 2.
  Bus::Publish(ConstDefine::Event_UseStep, 1);
  At(0, 0).SetLockType(LockReasonType::none);
  Wait(0.2f);
  EXPECT_EQ(counter.turns, 2);
}

TEST_F(SpecialCtrlsTest, RegistryFindsTheFirstCoveringControllerAndForgetsARemovedOne) {
  Build(Sketch{.rows = {"1 2 1"}});
  CountingCtrl& first = Ctrls().Create<CountingCtrl>();
  CountingCtrl& second = Ctrls().Create<CountingCtrl>();
  first.AddPos({0, 1});
  second.AddPos({0, 1});
  // A repeated position is ignored, so gplist keeps one entry.
  second.AddPos({0, 1});
  EXPECT_EQ(second.gplist.size(), 1u);
  EXPECT_EQ(Ctrls().PosToCtrl(CellType::normal, {0, 1}).Get(), &first);
  EXPECT_FALSE(Ctrls().PosToCtrl(CellType::normal, {0, 2}));
  Ctrls().RemoveCtrl(first);
  EXPECT_EQ(Ctrls().PosToCtrl(CellType::normal, {0, 1}).Get(), &second);

  // A controller made during the pass takes its step in the same pass.
  struct Maker final : BaseLargeCellCtrl {
    Maker() : BaseLargeCellCtrl(CellType::normal) {}
    void TurnEndDo() override {
      // Makes one controller at most; without the check, each further turn would add another.
      if (!made) made = &Managers::specialCtrlManager->Create<CountingCtrl>();
    }
    CountingCtrl* made = nullptr;
  };
  // And one that leaves in its own step does not cost the next its turn.
  struct Leaver final : BaseLargeCellCtrl {
    Leaver() : BaseLargeCellCtrl(CellType::normal) {}
    void TurnEndDo() override { Managers::specialCtrlManager->RemoveCtrl(*this); }
  };
  Maker& maker = Ctrls().Create<Maker>();
  // Leaver stands directly before the last counter on purpose. If its removal moved the list under
  // a running index, that counter would be skipped and keep 0 turns.
  Ctrls().Create<Leaver>();
  CountingCtrl& after = Ctrls().Create<CountingCtrl>();
  Ctrls().TurnEndDo();
  ASSERT_TRUE(maker.made);
  EXPECT_EQ(maker.made->turns, 1);
  EXPECT_EQ(after.turns, 1);
  EXPECT_EQ(second.turns, 1);
  EXPECT_EQ(first.turns, 0);
}

}  // namespace
}  // namespace Zorvik
