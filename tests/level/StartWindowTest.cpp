/*
 * Plays the road around the start window as a player would: scripted commands enter the hall or a
 * level, tap buttons by name and wait for windows and scenes, while the tests read the shared
 * managers of levels, items and lives in between. OpenStart reaches the window from the hall with
 * a prepared level; OpenAfterLevelFrom reaches it from a running level with a chosen origin. Level
 * files made by SupplyLevelWithBoosters must be in place before the level is loaded. The managers
 * are singletons, so flags and origin are set before the step that depends on them.
 */
#include <algorithm>
#include <set>

#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UITargetItem.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "story/model/StoryManager.h"
#include "support/game/GameTest.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

/// A book of the story, for levels entered from the reader.
constexpr int kBook = 1001;

/// Windows of the level's road that other parts of the game bring.
const std::set<std::string> kAbsentNeighbours = {"template HallView", "template UILevelPanel", "template UIReward",
                                                 "template ShowTipView"};

class StartWindowTest : public Drive::GameTest {
protected:
  void TearDown() override {
    const auto& missing = Diagnostics::Missing();
    // One name outside the set keeps the whole list from being accepted. An empty list passes too,
    // since all_of is true when there is nothing to check.
    if (std::ranges::all_of(missing, [](const std::string& name) { return kAbsentNeighbours.contains(name); })) {
      Game().AcceptMissing();
    }
    // Comes last, so that the base class finds the listed neighbours already accepted.
    GameTest::TearDown();
  }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  static int Count(Item item) { return ItemManager::Instance().GetItemCount(item); }
  // Looks at the middle layer of the grids alone and matches one exact type, so row and column
  // pieces need a call each.
  static int PiecesOnBoard(CellType type) {
    return static_cast<int>(std::ranges::count_if(
        Managers::board->AllGrids(), [type](const Ref<Grid>& grid) { return grid->GetMiddleCellType() == type; }));
  }
  /// Level 1 with every pre-level booster offered.
  void SupplyLevelWithBoosters(int number) {
    std::string text = *Resources::ReadText("Levels/MainMap/level_001_001");
    const std::string_view refused = "[magic_select]none[magic_select]";
    // Should level 1 lose this marker, find gives npos and erase throws std::out_of_range, which
    // stops the test here and not at a puzzling later step.
    text.erase(text.find(refused), refused.size());
    // Without the first level's tutorial, which would hold the board's input.
    text.erase(text.find("[help]"));
    // The number is padded to three digits: 4 supplies level_001_004 and 13 supplies
    // level_001_013. The cut before this runs from [help] to the end of the text, so a section
    // placed behind the tutorial would be lost as well.
    Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", number), text);
  }
  /// The start window after level 1, played from the book's side or from elsewhere.
  void OpenAfterLevelFrom(GoEliminateOriginType origin) {
    // The level is entered first and the origin written afterwards, so the window sees the value
    // under test whatever entering the level has stored.
    Run("level 1");
    auto& stories = StoryModel::StoryManager::Instance();
    stories.currentSelectBook = stories.FindBook(kBook);
    Levels().OriginType = origin;
    UIManager::Instance().ShowWindow("UIStart");
  }
  /// The sizes of the goal pictures that a window shows, in its order.
  static std::vector<Vec2> ShownGoalIcons(std::string_view window) {
    std::vector<Vec2> sizes;
    for (const auto& item : UIManager::Instance().GetWindow(window)->GetNode().GetAllInChildren<UI::UITargetItem>()) {
      // Items that are switched off, themselves or through a parent, are passed over; the result
      // then has one size per visible goal.
      if (item->GetNode().IsActiveInHierarchy()) sizes.push_back(item->Icon()->GetNode().Rect().Size());
    }
    return sizes;
  }
  void OpenStart(int level) {
    Run("hall");
    // The level has to be prepared before the window opens, as the window takes its title and its
    // goals from it.
    Levels().SetPrepareLevel(level);
    UIManager::Instance().ShowWindow("UIStart");
    Run("until window UIStart");
  }
};

// The amounts are totals after the win, not differences. With level 1 saved as the last one won,
// the level to prepare is 1 + 1 = 2.
TEST_F(StartWindowTest, TheFirstLevelIsWonByPointerAndPaysItsReward) {
  Run("level 1");
  EXPECT_EQ(Run("play").Find("result")->AsString(), "won");
  Run("expect diamonds 26");
  Run("expect tickets 3");
  Run("expect save:eliminate.lastLevel 1");
  EXPECT_EQ(Levels().Prepare2Level(), 2);
}

TEST_F(StartWindowTest, TheFirstLevelIsWonFromTheHallByPointerAlone) {
  Run("hall\ntap HallView gameBtn\nuntil window TicketTipView\nwait 0.5\ntap TicketTipView playBtn");
  EXPECT_EQ(Levels().OriginType, GoEliminateOriginType::HallView_home) << "play comes back to the hall";
  Run("until window UIStart\nwait 0.5\nexpect UIStart/LevelText \"Puzzle 1\"\ntap UIStart PlayBtn1");
  Run("until window UIReadyTarget\nuntil closed UIReadyTarget\nuntil window UIGuide\nwait 0.5");
  // These are the tutorial's two steps, the taught swap and a press on a piece. They must be done
  // before "play", because the board refuses input while a step is open.
  Run("swap 5 4 4 4\nuntil rest\ntap-cell 1 7\nwait 0.5");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("UIGuide"));
  EXPECT_EQ(Run("play").Find("result")->AsString(), "won");
  Run("until window UIReward\nwait 1\ntap UIReward ContinueBtn\nuntil window UIStart\nwait 0.5");
  Run("expect UIStart/LevelText \"Puzzle 2\"");
  Run("expect diamonds 26\nexpect tickets 3\nexpect save:eliminate.lastLevel 1");
}

TEST_F(StartWindowTest, WinningTheThirteenthLevelAsksForARating) {
  // Level 12 is the counter-check: it goes down the same road and must bring no rating window.
  for (const int level : {12, 13}) {
    SCOPED_TRACE(level);
    SupplyLevelWithBoosters(level);
    Run(fmt::format("level {}", level));
    // Marks the first road to the levels as already taken; otherwise it would lead through the
    // ticket's tip and not straight to the start window.
    Levels().HadShowUIStart = true;
    EXPECT_EQ(Run("play").Find("result")->AsString(), "won");
    Run("until window UIReward\nwait 1\ntap UIReward ContinueBtn\nuntil window UIStart\nwait 0.5");
    EXPECT_EQ(UIManager::Instance().IsShowWindow("RateUsView"), level == 13);
    // Closed in both rounds, so that a rating window left open cannot decide the next check.
    UIManager::Instance().CloseWindow("RateUsView");
  }
}

TEST_F(StartWindowTest, TheLastLevelIsOfferedAgainOnceWonAndIsPlayedAgain) {
  // One past the present cap is a number without a level so far. Supplying a file for it makes it
  // the new last level: with a cap of N, the file is N + 1 and the cap must become N + 1.
  const int last = Levels().LevelCap() + 1;
  SupplyLevelWithBoosters(last);
  // The cap is remembered once it has been asked for, as it was two lines up, so it has to be
  // forgotten before the new file can count.
  Levels().ForgetLevelCap();
  ASSERT_EQ(Levels().LevelCap(), last);
  const std::string title = fmt::format("expect UIStart/LevelText \"Puzzle {}\"", last);
  Run(fmt::format("level {}", last));
  Levels().HadShowUIStart = true;
  // The first win reaches the end of the road; the second shows that a replay of the last level
  // ends in the same place, with the same title and the same last level.
  for (int win = 1; win <= 2; ++win) {
    SCOPED_TRACE(win);
    ASSERT_EQ(Run("play").Find("result")->AsString(), "won");
    Run("until window UIReward\nwait 1\ntap UIReward ContinueBtn\nuntil window UIStart\nwait 0.5");
    Run(title);
    EXPECT_EQ(Levels().LastLevel(), last);
    Run("tap UIStart PlayBtn1\nuntil window UIReadyTarget\nuntil closed UIReadyTarget\nuntil rest");
    EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming);
  }
}

// The item given as 1004 is the line booster whose count is read at the end. It goes from 1 to 0
// although the start is asked for twice, by the button and by the message.
TEST_F(StartWindowTest, AChosenBoosterIsSpentOnceAndAppearsOnTheBoard) {
  SupplyLevelWithBoosters(4);
  Run("give 1004 1");
  OpenStart(4);
  Run("expect UIStart/LevelText \"Puzzle 4\"");
  Run("tap UIStart prop0");
  // A shop that closed with the last level must not keep this one from taking input.
  Levels().IsShowShopView = true;
  Run("tap UIStart PlayBtn1");
  // A video's reward, or a second press, comes too late to start and spend again.
  UIManager::Instance().SendWndMsg("UIStart", UIMsgType::UIStart_StartLevel);
  Run("until window UIReadyTarget");
  Run("until closed UIReadyTarget");
  Run("until rest");
  EXPECT_EQ(Count(Item::LineBooster), 0);
  // One booster lays two line pieces. Their direction may be either, so only the sum of rows and
  // columns is fixed.
  EXPECT_EQ(PiecesOnBoard(CellType::tool_row) + PiecesOnBoard(CellType::tool_col), 2);
  EXPECT_TRUE(Managers::cellInputManager->AllowOperation());
}

TEST_F(StartWindowTest, WithoutALifeThePlayButtonOpensTheLivesAndStartsAndSpendsNothing) {
  SupplyLevelWithBoosters(4);
  Run("give 1004 1");
  OpenStart(4);
  Run("tap UIStart prop0");
  // Adding the negative of the present number brings the lives to exactly 0, whatever the start
  // value: 5 + (-5) = 0.
  HeartManager::Instance().AddHeartNum(-HeartManager::Instance().HeartNum());
  Run("tap UIStart PlayBtn1\nuntil window UIHeart\nuntil closed UIStart\nwait 1");
  EXPECT_EQ(Run("state").Find("scene")->AsString(), "HallScene");
  // The booster was chosen before the press, so a count of 1 shows that choosing does not charge
  // it; the charge belongs to a start that succeeds.
  EXPECT_EQ(Count(Item::LineBooster), 1);
  EXPECT_EQ(Levels().LastLevel(), 0) << "nothing of the level was started";
}

TEST_F(StartWindowTest, ALevelEnteredFromAStoryThatIsGoneLeadsBackToTheHall) {
  Run("level 1");
  Levels().OriginType = GoEliminateOriginType::Story;
  // The origin still says Story, but without a selected book there is no story to open, so the way
  // back must fall to the hall.
  StoryModel::StoryManager::Instance().currentSelectBook = nullptr;
  Levels().ComeBackPreviousScene();
  Run("until value scene HallScene");
  Run("until closed EliminateLoadingView");
}

TEST_F(StartWindowTest, ClosingTheWindowAfterALevelLeadsBackToWhereTheLevelWasEntered) {
  struct Case {
    GoEliminateOriginType origin;
    std::string_view scene;
    // Stays -1 for the scenes outside the hall, where there is no tab to compare.
    int hallTab = -1;
  };
  // Entering from nowhere in particular counts like the discover tab, 0; the home tab is 1. The
  // rounds share one game, so each begins by running level 1 again and writing its own origin.
  for (const auto [origin, scene, hallTab] :
       {Case{GoEliminateOriginType::None, "HallScene", 0},
        Case{GoEliminateOriginType::HallView_discover, "HallScene", 0},
        Case{GoEliminateOriginType::HallView_home, "HallScene", 1}, Case{GoEliminateOriginType::Story, "StoryScene"},
        Case{GoEliminateOriginType::Garderobe, "GarderobeScene"}}) {
    SCOPED_TRACE(fmt::format("{}", origin));
    OpenAfterLevelFrom(origin);
    Run("until window UIStart\nwait 0.5\ntap UIStart CloseBtn\nuntil closed UIStart");
    Run(fmt::format("until value scene {}", scene));
    Run("wait 2");
    if (hallTab >= 0) {
      const auto hall = UIManager::Instance().GetWindow<UI::HallView>("HallView");
      // Stops the test before the pointer is used, should the hall's window not be there.
      ASSERT_TRUE(hall);
      EXPECT_EQ(hall->SelectTabIndex(), hallTab);
    }
  }
}

TEST_F(StartWindowTest, ALevelWithoutAFileIsRefusedAndCostsNothing) {
  EXPECT_THROW(Run("level 999"), Error);
  Run("expect lives 5");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("UIStart"));
}

TEST_F(StartWindowTest, ARefusedLevelFileSpendsNothingAndTheNextLevelLoads) {
  SupplyLevelWithBoosters(4);
  std::string text = *Resources::ReadText("Levels/MainMap/level_001_004");
  const std::string_view rows = "[row_count]9[row_count]";
  // Works on the text supplied just above, so it needs that call first. The row count goes from 9
  // to 90000, which the loader refuses, while the rest of the file stays valid.
  text.replace(text.find(rows), rows.size(), "[row_count]90000[row_count]");
  Resources::Supply("Levels/MainMap/level_001_004", text);
  Run("give 1004 1");
  OpenStart(4);
  // The error comes out of the press itself. The window must survive it, since the next command
  // closes it with its own button.
  EXPECT_THROW(Run("tap UIStart PlayBtn1"), Error);
  Run("tap UIStart CloseBtn");
  Run("until closed UIStart");

  EXPECT_EQ(Count(Item::LineBooster), 1);
  Run("expect lives 5");
  Run("expect scene HallScene");
  // A refused file must leave nothing half loaded behind: another level still loads, and after
  // "play 1" it is still running.
  Run("level 1");
  EXPECT_EQ(Run("play 1").Find("result")->AsString(), "playing");
}

TEST_F(StartWindowTest, RefusingMoreMovesTwiceCostsOneLifeAndOffersAReplay) {
  Run("level 2\nwait 0.5");
  // As after the first offer and the first start window ever.
  Levels().SetHadShowAddStepGuide(true);
  Levels().HadShowUIStart = true;
  Run("expect lives 5");
  // Forces the loss for want of moves directly, so the test need not use up the level's moves.
  Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
  Run("until window UIAddStep\nwait 0.5\ntap UIAddStep CloseBtn\nwait 0.5");
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("UIAddStep")) << "the first refusal only asks again";
  Run("expect UIAddStep/Continue2PriceTxt 16\nexpect lives 5");
  // The second refusal is the one that counts: the lives go from 5 to 4, and the start window
  // offers a replay.
  Run("tap UIAddStep CloseBtn\nuntil closed UIAddStep\nuntil window UIStart\nwait 0.5");
  Run("expect lives 4\nexpect UIStart/PlayBtn1Txt Replay");
}

TEST_F(StartWindowTest, AfterALossTheLevelIsOfferedAgainAsAReplayAndEitherEndShowsTheLevelGift) {
  OpenStart(7);
  const Ref<Node> gift = UIManager::Instance().GetWindow("UIStart")->FindDeep("levelGiftBtn");
  EXPECT_FALSE(gift->IsActive()) << "before a level has ended";
  // The flag tells how the level ended: false is a loss and turns the button to Replay, true is a
  // win and turns it back to Play. The message stands in for a played level, so the window can
  // stay open for both.
  UIManager::Instance().SendWndMsg("UIStart", UIMsgType::UIStart_LevelEndHandle, false);
  Run("expect UIStart/PlayBtn1Txt Replay\nwait 0.5");
  ASSERT_TRUE(gift->IsActive());
  EXPECT_EQ(gift->FindDeep<Text>("canotOpenText")->GetText(), "puzzle 10");
  UIManager::Instance().SendWndMsg("UIStart", UIMsgType::UIStart_LevelEndHandle, true);
  Run("expect UIStart/PlayBtn1Txt Play");
  // Two end messages have been handled by now. If each had added a gift widget, there would be two
  // children.
  EXPECT_EQ(gift->Children().size(), 1u) << "one widget";
}

TEST_F(StartWindowTest, TheWayBackToTheStoryShowsOnlyAfterALevelFromItAndTellsWhatIsAffordable) {
  for (const GoEliminateOriginType origin : {GoEliminateOriginType::Story, GoEliminateOriginType::HallView_home}) {
    SCOPED_TRACE(fmt::format("{}", origin));
    OpenAfterLevelFrom(origin);
    Run("until window UIStart\nwait 0.5");
    const Ref<BaseWindow> start = UIManager::Instance().FindWindow("UIStart");
    const bool fromStory = origin == GoEliminateOriginType::Story;
    EXPECT_EQ(start->FindDeep("Come2StoryBtn")->IsActive(), fromStory);
    // Before the book's first choice nothing is unpaid, so the diamonds cover it.
    EXPECT_EQ(start->FindDeep("DotBlueObj")->IsActive(), fromStory);
    EXPECT_FALSE(start->FindDeep("DotYellowObj")->IsActive());
    // Without this the second round could find the first round's window, with the story button
    // still showing.
    UIManager::Instance().CloseWindow("UIStart");
  }
}

TEST_F(StartWindowTest, ClosingTheWindowInTheHallOffersTheNextLevelAgain) {
  // Level 3 is prepared, but the last level won is set to 1. Closing must drop the prepared 3 and
  // go back to 1 + 1 = 2.
  OpenStart(3);
  Levels().SetLastLevel(1);
  Run("tap UIStart CloseBtn");
  Run("until closed UIStart");
  EXPECT_EQ(Levels().Prepare2Level(), 2);
  EXPECT_FALSE(Levels().IsShowUIStart);
}

TEST_F(StartWindowTest, TheStartWindowAndTheIntroShowTheGoalItemAndABearKeepsItsProportions) {
  // Level 52 asks for the bears, then for the jelly over them.
  OpenStart(52);
  // The count is asserted before the pictures are indexed. A bear's height follows from its width
  // by 136 / 172: 150 gives about 118.6 and 180 about 142.3. The jelly, second in the order, stays
  // square.
  const auto expectIcons = [](std::string_view window, float width) {
    const std::vector<Vec2> icons = ShownGoalIcons(window);
    ASSERT_EQ(icons.size(), 2u) << window;
    EXPECT_FLOAT_EQ(icons[0].x, width) << window;
    EXPECT_NEAR(icons[0].y, width * 136 / 172, 0.01f) << window << ": a bear is wider than high";
    EXPECT_EQ(icons[1], Vec2(width)) << window;
  };
  expectIcons("UIStart", 150);
  Run("tap UIStart PlayBtn1\nuntil window UIReadyTarget");
  expectIcons("UIReadyTarget", 180);
}

}  // namespace
}  // namespace Zorvik
