/*
 * Checks what happens when a turn ends, without playing one: a test puts the board or the match
 * record into the state it wants, publishes Event_OnAllFallDownComplete by hand, and reads the
 * result straight after. Whatever the handlers do must therefore be done before Publish returns.
 */
#include "core/ConstDefine.h"
#include "core/audio/AudioManager.h"
#include "level/EliminateManager.h"
#include "match3/board/LockReasonType.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/recorders/RecorderManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using TurnEndTest = LevelTest;

/// Notes the animations that the level asks of the character.
class NotedRole final : public LevelRole {
public:
  bool HasModel() const override { return true; }
  // Notes the name and drops the callback, so code that waits for the animation's end would not
  // hear from this role.
  void Play(std::string_view animation, bool, std::function<void()>) override { played.emplace_back(animation); }

  std::vector<std::string> played;
};

Node& Layer(int row, int column) {
  return *Managers::board->GetGrid(row, column)->moveGrid->transform;
}

TEST_F(TurnEndTest, ATurnsEndPutsBackPiecesLeftOutOfPlaceButNotThoseStillHeld) {
  // Five cells carry one case each. The offsets 0.004 and 0.006 lie on either side of the
  // tolerance.
  Build(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Layer(0, 0).SetLocalPosition({0.004f, 0, 0});
  Layer(0, 1).SetLocalPosition({0, -0.006f, 0});
  Layer(0, 2).SetLocalScale(1.2f);
  Managers::board->GetGrid(1, 0)->moveGrid->IsFallDown = true;
  Layer(1, 1).SetLocalPosition({0.3f, 0, 0});
  Managers::board->GetGrid(1, 1)->SetLockType(LockReasonType::swapping);

  Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 0);

  EXPECT_FLOAT_EQ(Layer(0, 0).LocalPosition().x, 0.004f) << "within the tolerance";
  EXPECT_EQ(Layer(0, 1).LocalPosition(), Vec3(0));
  EXPECT_EQ(Layer(0, 2).LocalScale(), Vec3(1));
  EXPECT_FALSE(Managers::board->GetGrid(1, 0)->moveGrid->IsFallDown);
  EXPECT_FLOAT_EQ(Layer(1, 1).LocalPosition().x, 0.3f) << "a held cell is moving on purpose";
}

TEST_F(TurnEndTest, ABigTurnIsPraisedWhilePlayingButNotInTheVictoryBonus) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  const auto role = std::make_shared<NotedRole>();
  EliminateManager::Instance().BindRole(role);
  RecorderManager& recorders = RecorderManager::Instance();
  // The top tier's word is spoken on its own channel.
  const auto praised = [] { return AudioManager::Instance().Sources(AudioType::sound_match_combo_text_2).size(); };
  const auto bigTurn = [&] {
    // Has to be set anew for each big turn, because the turn's end clears the record to 0.
    recorders.SetRecord(RecorderType::Match_normal, 8, false);
    Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 0);
  };
  bigTurn();
  EXPECT_EQ(praised(), 1u);
  EXPECT_THAT(role->played, testing::Contains("laugh"));
  EXPECT_EQ(recorders.GetCount(RecorderType::Match_normal), 0) << "each turn counts afresh";

  Managers::stateManager->ChangeState(LevelState::Complete);
  bigTurn();
  // The same record of 8 is published, so only the Complete state can keep the count at 1.
  EXPECT_EQ(praised(), 1u);
}

}  // namespace
}  // namespace Zorvik
