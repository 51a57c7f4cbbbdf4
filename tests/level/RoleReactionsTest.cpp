/*
 * Tests how EliminateManager chooses the character's animations and lines during a level. A fake
 * role bound to the manager notes each animation and keeps its completion callback, so nothing
 * ends until a test calls it. Requests come from PlayRoleAnim or from the event for changed moves.
 * Delayed ones also need Advance, which runs the timers. The last test leaves the role aside and
 * asks for the talk lines.
 */
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/timer/TimerManager.h"
#include "level/EliminateManager.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the character's model, and notes what it was asked to play.
class FakeRole final : public LevelRole {
public:
  bool HasModel() const override { return hasModel; }
  // Notes the name, with " loop" added for a looping one, and keeps the latest callback. A further
  // Play replaces the callback of the one before.
  void Play(std::string_view animation, bool isLoop, std::function<void()> onCompleted) override {
    played.push_back(fmt::format("{}{}", animation, isLoop ? " loop" : ""));
    complete = std::move(onCompleted);
  }

  bool hasModel = true;
  std::vector<std::string> played;
  std::function<void()> complete;
};

class RoleReactionsTest : public Drive::ServicesTest {
protected:
  void SetUp() override {
    Launch();
    // Init comes before the role is bound and before a test publishes an event.
    Levels().Init();
    Levels().BindRole(role_);
  }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  /// The game's timers run with the frames, as the driver has them do.
  void Advance(float seconds) {
    // Frames and timers move in equal steps, and the time is rounded up to a whole frame.
    for (float time = 0; time < seconds; time += Drive::Driver::kFrame) {
      Step();
      TimerManager::Instance().Update(Drive::Driver::kFrame, Drive::Driver::kFrame);
    }
  }
  // Hands over the notes and empties them, so each check sees only what was played since the last
  // call.
  std::vector<std::string> Played() { return std::exchange(role_->played, {}); }

  // Shared with the manager through BindRole, so a test can change the model flag or end an
  // animation while the role is bound.
  std::shared_ptr<FakeRole> role_ = std::make_shared<FakeRole>();
};

TEST_F(RoleReactionsTest, ARunningAnimationIsNotStartedOverUntilItEnds) {
  Levels().PlayRoleAnim("laugh", true, true);
  Levels().PlayRoleAnim("laugh", true, true);
  EXPECT_THAT(Played(), ElementsAre("laugh loop"));
  role_->complete();
  Levels().PlayRoleAnim("laugh", true, true);
  EXPECT_THAT(Played(), ElementsAre("laugh loop"));

  // Without a model the request does not reach Play at all.
  role_->hasModel = false;
  Levels().PlayRoleAnim("surprise", true, true);
  EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(RoleReactionsTest, ANewCharacterPlaysWhatTheLastOneWasStillPlaying) {
  Levels().PlayRoleAnim("idle", true, true);
  const auto next = std::make_shared<FakeRole>();
  Levels().BindRole(next);
  // The first role never reported the end of "idle", yet that must not hold back the new one.
  Levels().PlayRoleAnim("idle", true, true);
  EXPECT_THAT(next->played, ElementsAre("idle loop"));
}

TEST_F(RoleReactionsTest, TheMovesLeftDecideTheFace) {
  const auto moves = [](int left) { Bus::Publish(ConstDefine::Event_ChangeStep, left); };
  moves(5);
  EXPECT_THAT(Played(), ElementsAre("thinking"));
  // Four moves ask for nothing: the faces belong to certain counts, not to each change.
  moves(4);
  EXPECT_THAT(Played(), IsEmpty());
  moves(3);
  EXPECT_THAT(Played(), ElementsAre("surprise loop"));
  // At 0 "surprise" is asked for again, but the one from 3 has not ended and so it is not started
  // over.
  moves(0);
  EXPECT_THAT(Played(), IsEmpty()) << "surprise is still playing";
  // Bought moves: a laugh, overtaken at once by the thought at five.
  moves(5);
  EXPECT_THAT(Played(), ElementsAre("laugh loop", "thinking"));
}

TEST_F(RoleReactionsTest, AnAnimationThatReturnsToIdleDoesSoOnceAfterThreeSeconds) {
  Levels().PlayRoleAnim("thinking", false, true);
  role_->complete();
  // Throws away the note of "thinking" itself, so only what follows is checked.
  Played();
  Advance(2);
  EXPECT_THAT(Played(), IsEmpty());
  // Nothing after 2 s and "idle" by 4 s, with the three seconds between the two checks.
  Advance(2);
  EXPECT_THAT(Played(), ElementsAre("idle"));
  role_->complete();
  // Twice the delay: the end of "idle" must not set off another return to it.
  Advance(6);
  EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(RoleReactionsTest, ALoopWithoutReturnStartsAgainOnceItHasEnded) {
  Levels().PlayRoleAnim("surprise", true, false);
  Played();
  // Longer than the three seconds, so it is the missing end that holds the repeat back, not the
  // time.
  Advance(4);
  EXPECT_THAT(Played(), IsEmpty()) << "it has not reported its end";
  role_->complete();
  Advance(2);
  EXPECT_THAT(Played(), ElementsAre("surprise loop"));
}

TEST_F(RoleReactionsTest, TheLevelsRowGivesItsLinesAndTheFreeOfferHasItsOwn) {
  const auto* first = ConfigManager::Instance().eliminateRoleApprearanceDataDict.Find(1);
  // The cases below read this row, so the test has to stop here if it is absent.
  ASSERT_TRUE(first);
  struct Case {
    RoleTalkType type;
    int level;
    bool available;
    std::string content;
    float seconds;
  };
  // Level 5000 has no line of its own, yet the free offer's guide speaks there, so its line does
  // not depend on the level.
  const Case cases[] = {
      {RoleTalkType::OnAddStepGuide, 5000, true,
       "You can play on and add 5 moves by spending diamonds, but this time, it is FREE!", 6},
      {RoleTalkType::Level_Begin, 1, true, first->content, first->talktime},
      {RoleTalkType::Guid_Finished, 1, true, first->content, first->talktime},
      {RoleTalkType::Level_Begin, 5000, false, "", 0},
  };
  for (const Case& line : cases) {
    SCOPED_TRACE(fmt::format("{} at level {}", line.type, line.level));
    Levels().SetPrepareLevel(line.level);
    // Values that no case expects, so a call that left them untouched would fail, even where no
    // line is available.
    std::string content = "left over";
    float seconds = -1;
    EXPECT_EQ(Levels().TryGetTalkingContent(line.type, content, seconds), line.available);
    EXPECT_EQ(content, line.content);
    EXPECT_EQ(seconds, line.seconds);
  }
}

}  // namespace
}  // namespace Zorvik
