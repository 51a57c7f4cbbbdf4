/*
 * Plays the hall as a player meets it: pages and tabs, counters, settings, links, tips, errors and
 * the way on into the story. The fixture brings the hall up before each test, and the tests act
 * through scripted taps, bus messages or the managers, then read texts and states from the
 * windows. What the hall reads only as it is built needs the window closed and shown again, or the
 * game restarted, after a change. Tests of links launch the game themselves, since their table
 * must be written first.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/app/GameDriver.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/save/CommonServerData.h"
#include "core/util/GlobalFunction.h"
#include "drive/Roads.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/game/GameTest.h"
#include "ui/hall/HallView.h"
#include "ui/hall/TopPanel.h"
#include "ui/popups/ErrorView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

class HallTest : public Drive::GameTest {
protected:
  void SetUp() override { Run("hall"); }

  static UIManager& Windows() { return UIManager::Instance(); }
  static Ref<HallView> Hall() { return Windows().FindWindow<HallView>("HallView"); }
  static std::string TextOf(std::string_view window, std::string_view node) {
    return Windows().FindWindow(window)->FindDeep<Text>(node)->GetText();
  }
};

TEST_F(HallTest, AReturningPlayerHearsTheHallAndSeesTheNextPuzzle) {
  Run("restart");
  // Loading is finished without the hall command, so that the check below sees where the start-up
  // leads by itself.
  Drive::FinishLoading(Game());
  EXPECT_TRUE(Windows().IsShowWindow("HallView")) << "the start-up leads to the hall itself";
  Run("hall");
  const auto& music = AudioManager::Instance().Sources(AudioType::bgm);
  // Asserted, not just expected, because back() on an empty list is undefined.
  ASSERT_FALSE(music.empty());
  EXPECT_TRUE(music.back()->IsPlaying());
  EXPECT_EQ(TextOf("HallView", "currentLevelText"), "1");
  EXPECT_EQ(TextOf("HallView", "totalLevelText"), "1/1000");
  EXPECT_EQ(TextOf("HallView", "diamondText"), "25");
  EXPECT_EQ(TextOf("HallView", "ticketText"), "2");
  Run("drag 800 830 44 830 1\nwait 0.6");
  EXPECT_EQ(Hall()->SelectTabIndex(), 1) << "the pages turn";
}

TEST_F(HallTest, AFirstVisitShowsTheTasksOfAModuleAlreadyOpen) {
  ASSERT_TRUE(DailyTaskManager::Instance().IsOpen());
  // A game that ended in the hall before the hall had ever closed meets its first visit again.
  Windows().CloseWindow("HallView");
  // Set after the close, since closing the hall ends the first visit, and before the showing that
  // meets the flag.
  CommonData().isFirstToHall = true;
  Windows().ShowWindow("HallView");
  Step();
  EXPECT_TRUE(Hall()->FindDeep("taskTrans")->IsActive());
}

// A new player's first visit brings neither the promotions nor the day's tasks; once the hall has closed, the next
// visit brings both.
TEST_F(HallTest, ANewPlayersFirstVisitOpensNoPromotionAndDrawsNoTasks) {
  ASSERT_TRUE(CommonData().isFirstToHall);
  // The wait gives anything that opens late the time to do so, or the empty lists would prove
  // little.
  Run("wait 3");
  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  EXPECT_THAT(tasks.DailyTaskDict(), testing::IsEmpty());
  EXPECT_THAT(PromotionManager::Instance().showedPopWind, testing::IsEmpty());

  Windows().CloseWindow("HallView");
  Windows().ShowWindow("HallView");
  Run("wait 1\nhall\nwait 1");
  EXPECT_THAT(PromotionManager::Instance().showedPopWind, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(tasks.DailyTaskDict().size(), 3u);
}

TEST_F(HallTest, TabsTurnThePagesAndSwipesMoveTheMarks) {
  Run("tap HallView tabBtn2\nwait 0.5");
  EXPECT_EQ(Hall()->SelectTabIndex(), 1);
  // This tab has no page to turn to: the index stays at 1 and a tip answers instead.
  Run("tap HallView tabBtn4\nwait 0.5");
  EXPECT_EQ(Hall()->SelectTabIndex(), 1);
  EXPECT_EQ(TextOf("ShowTipView", "tipText"), "Coming Soon!");
  Run("drag 200 830 900 830 0.1\nwait 0.6");
  EXPECT_EQ(Hall()->SelectTabIndex(), 0);
  // An index below the first page must leave the page as it is.
  Hall()->SetTabIndex(-1, true);
  EXPECT_EQ(Hall()->SelectTabIndex(), 0);
}

TEST_F(HallTest, SlowDragsSnapToTheNearestPageAndAFlingMovesOne) {
  // The cases run in order on one hall, each from the page that the last one left: 0, then 1, 1
  // and 0. A page is 1080 wide, so 216 is a fifth and 756 seven tenths. The last drag covers only
  // 100, but in 0.05 seconds, and that speed makes it a fling.
  const struct {
    const char* drag;
    int tab;
  } cases[] = {
      {"drag 800 830 584 830 1", 0},  // a fifth of a page back
      {"drag 800 830 44 830 1", 1},   // seven tenths on
      {"drag 300 830 516 830 1", 1},  // a fifth back
      {"drag 300 830 400 830 0.05", 0},
  };
  for (const auto& [drag, tab] : cases) {
    Run(fmt::format("{}\nwait 0.6", drag));
    EXPECT_EQ(Hall()->SelectTabIndex(), tab) << drag;
  }
}

TEST_F(HallTest, CountersFollowTheBus) {
  // No seconds left to wait means that the hearts are full.
  Bus::Publish(ConstDefine::Event_NextHeartNeedTimeChange, 0);
  EXPECT_EQ(TextOf("HallView", "timeTxt"), "FULL");
  EXPECT_EQ(TextOf("HallView", "hpText"), "5");
  // 754 seconds are 12 minutes and 34 seconds.
  Bus::Publish(ConstDefine::Event_NextHeartNeedTimeChange, 754);
  EXPECT_EQ(TextOf("HallView", "timeTxt"), "00:12:34");
  Bus::Publish(ConstDefine::Event_InfiniteTimeChange, 3600);
  EXPECT_EQ(TextOf("HallView", "hpText"), "∞");

  Bus::Publish(ConstDefine::Event_HeartNumUpdate, 1);
  Bus::Publish(ConstDefine::Event_HeartNumUpdate, 2);
  EXPECT_EQ(TextOf("HallView", "hpText"), "2");
  // The step from 1 to 2 shows at once, but the rise from 2 to 5 is counted up, so the text
  // reaches 5 only after some frames.
  Bus::Publish(ConstDefine::Event_HeartNumUpdate, 5);
  EXPECT_NE(TextOf("HallView", "hpText"), "5");
  Wait(0.3f);
  EXPECT_EQ(TextOf("HallView", "hpText"), "5");

  // The player starts with 2 tickets, so 3 more make 5.
  ItemManager::Instance().AddItemCount(Item::Ticket, 3, ItemChangeReason::None);
  EXPECT_EQ(TextOf("HallView", "ticketText"), "5");
}

TEST_F(HallTest, TheCurrencyBarCountsUntilItGoes) {
  const Ref<Node> node = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "TopPanel", Hall()->FindDeep("topTrans"));
  const Ref<TopPanel> bar = node->Get<TopPanel>();
  bar->Init();
  const Ref<Text> diamonds = node->FindDeep<Text>("diamondText");
  EXPECT_EQ(diamonds->GetText(), "25");
  ItemManager::Instance().AddItemCount(Item::Diamond, 10, ItemChangeReason::None);
  // The bar counts up to the new number; the wait lets it get from 25 to 35.
  Wait(0.4f);
  EXPECT_EQ(diamonds->GetText(), "35");

  bar->SetBtnVisible(Item::Ticket, false);
  bar->SetBtnVisible(Item::Hammer, false);
  EXPECT_FALSE(node->FindDeep("ticketObj")->IsActive());
  EXPECT_TRUE(node->FindDeep("diamondObj")->IsActive());
  // Hiding the hammer must leave the diamonds alone, and its position is given as zero.
  EXPECT_EQ(bar->GetItemPosByItemId(ToInt(Item::Hammer)), Vec3(0));

  ItemManager::Instance().AddItemCount(Item::Diamond, 10, ItemChangeReason::None);
  // The bar goes while it is still counting, and the diamonds change once more afterwards. Nothing
  // is expected here in so many words: an exception from the destroyed bar would fail the test at
  // its end.
  node->Destroy();
  Wait(0.4f);
  ItemManager::Instance().AddItemCount(Item::Diamond, 10, ItemChangeReason::None);
}

TEST_F(HallTest, SettingsSaveAndApplyTheMusicAtOnceAndCloseAfterTheirAnimation) {
  Run("tap HallView setBtn\nwait 0.5");
  const auto settings = Windows().FindWindow("SettingView");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->UiType.uiLayer, UILayer::Popup);
  for (const Ref<Renderer>& renderer : settings->GetNode().GetAllInChildren<Renderer>()) {
    // The popup layer sorts from 300 to 399, and a renderer outside that range would be drawn
    // among the windows of another layer.
    EXPECT_THAT(renderer->SortingOrder(), testing::AllOf(testing::Ge(300), testing::Lt(400)));
  }
  // The same source is held throughout, so the volume has to change on the music already playing.
  const Ref<AudioSource> music = AudioManager::Instance().Sources(AudioType::bgm).back();
  Run("tap SettingView musicBtn/open\nexpect save:common.isOpenMusic false");
  EXPECT_FALSE(settings->FindDeep("musicBtn")->Find("open")->IsActive());
  EXPECT_EQ(music->Volume(), 0);
  // The tap goes to the button itself this time, because its open node is now inactive.
  Run("tap SettingView musicBtn\nexpect save:common.isOpenMusic true");
  EXPECT_EQ(music->Volume(), 1);

  Run("tap SettingView closeBtn\nwait 0.3");
  // After 0.3 seconds the closing animation still runs and the window counts as shown; after 0.8
  // it is gone.
  EXPECT_TRUE(Windows().IsShowWindow("SettingView"));
  Run("wait 0.5");
  EXPECT_FALSE(Windows().IsShowWindow("SettingView"));
}

/// The hall reads the current chapter when it is built.
class HallContinueTest : public HallTest {
protected:
  static StoryModel::StoryBook& Book() { return *StoryModel::StoryManager::Instance().currentSelectBook; }
  void ShowHallAgain() {
    Windows().CloseWindow("HallView");
    Windows().ShowWindow("HallView");
    Run("hall");
  }
  void PressContinue() {
    // The click is emitted on the button directly, so no tap has to find it on the screen.
    Hall()->FindDeep<Button>("goBtn")->clicked.Emit();
    Run("until window StoryView");
  }
};

TEST_F(HallContinueTest, ALockedChapterCostsItsTicketsFirst) {
  StoryModel::StoryManager::Instance().SetBookCursor(1001, 2, 10, 10);
  Book().lockChapterDic[2] = true;
  ShowHallAgain();
  EXPECT_NE(TextOf("HallView", "continueText"), "Resume");
  EXPECT_EQ(TextOf("HallView", "payText"), "1");
  EXPECT_TRUE(Hall()->FindDeep("payPlate")->IsActive());
  PressContinue();
  // Of the 2 tickets the chapter takes 1, and the story opens at the very node that the cursor was
  // set to.
  Run("expect tickets 1\nexpect node 2_10_10");
}

TEST_F(HallContinueTest, AnEndedBookStartsAgainWithNoWindowItWasLeftOn) {
  StoryModel::StoryManager::Instance().SetBookCursor(1001, 2, 10, 10);
  Book().isEnd = true;
  Book().currentViewName = "NextChapterView";
  ShowHallAgain();
  EXPECT_EQ(TextOf("HallView", "continueText"), "Restart");
  PressContinue();
  // The cursor stood in chapter 2, but the book starts from chapter 1 again, and both tickets are
  // still there.
  Run("expect tickets 2\nexpect node 1_10_10");
  EXPECT_FALSE(Windows().IsShowWindow("NextChapterView"));
}

TEST_F(HallTest, OnceTheLastLevelIsWonThePlayButtonOffersItAgain) {
  const int last = EliminateManager::Instance().LevelCap();
  EliminateManager::Instance().SetLastLevel(last);
  Run("restart");
  Drive::FinishLoading(Game());
  Run("hall");
  // No level follows the last one, so the level to play stays at the cap.
  EXPECT_EQ(EliminateManager::Instance().Prepare2Level(), last);
  EXPECT_EQ(TextOf("HallView", "currentLevelText"), std::to_string(last));
  EXPECT_EQ(TextOf("HallView", "totalLevelText"), fmt::format("{}/1000", last));
}

/// The game ships no addresses; a player's build sets them in the table of settings.
class HallLinksTest : public Drive::GameTest {
protected:
  void Launch(std::string_view videoChannel) {
    std::filesystem::create_directories(overlay_.GetPath() / "Json");
    // Doubled braces come out as single ones, and the lone pair takes the channel. The social page
    // stays empty in both tests.
    std::ofstream(overlay_.GetPath() / "Json/global.json")
        << fmt::format(R"([{{"variable": "VideoChannelUrl", "stringValue": "{}"}},
                            {{"variable": "SocialPageUrl", "stringValue": ""}}])",
                       videoChannel);
    // The overlay has to be set before the first command, which launches the game.
    options.overlay = overlay_.GetPath();
    Run("hall\ntap HallView setBtn\nwait 0.5");
  }

  Engine::Files::TemporaryFolder overlay_;
};

TEST_F(HallLinksTest, ALinkThatIsSetOpensAndAnEmptyOneIsHidden) {
  Launch("https://example.org/videos");
  Run("tap SettingView link1Btn");
  EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/videos"));
  const auto settings = UIManager::Instance().FindWindow("SettingView");
  EXPECT_FALSE(settings->FindDeep("link2Btn")->IsActiveInHierarchy());
  // One link is enough to keep the title that both share.
  EXPECT_TRUE(settings->FindDeep("followTitle")->IsActiveInHierarchy());
}

TEST_F(HallLinksTest, WithNoLinksTheirTitleHidesToo) {
  Launch("");
  const auto settings = UIManager::Instance().FindWindow("SettingView");
  EXPECT_FALSE(settings->FindDeep("link1Btn")->IsActiveInHierarchy());
  EXPECT_FALSE(settings->FindDeep("followTitle")->IsActiveInHierarchy());
}

TEST_F(HallTest, SupportAnswersTheQuestionOfTheTabShown) {
  Run("tap HallView setBtn\nwait 0.5\ntap SettingView surpportBtn\nwait 0.5");
  // The question is picked after the tab is changed, so the answer must come from the list of the
  // tab now shown.
  Run("tap SupportView tabItem2\ntap SupportView scrollContent/scrollItemTemplate[0]");
  EXPECT_EQ(TextOf("SupportView", "answerText"),
            "Win puzzles! Every puzzle you complete brings tickets, and tickets open new chapters of your stories.");
  // The arrow leads from the answer back to the list of questions.
  Run("tap SupportView arrowBtn");
  EXPECT_TRUE(Windows().FindWindow("SupportView")->FindDeep("scrollRectObj")->IsActive());
}

TEST_F(HallTest, ATipStaysFiveSecondsAfterTheLastOne) {
  GlobalFunction::ShowTip("one");
  Wait(3);
  GlobalFunction::ShowTip("two");
  // The second tip is now 4.5 seconds old. The first would have ended at 5 seconds and it is 7.5,
  // so the window stands only because the second began the time anew. One more second takes it
  // past its five.
  Wait(4.5f);
  EXPECT_EQ(TextOf("ShowTipView", "tipText"), "two");
  Wait(1);
  EXPECT_FALSE(Windows().IsShowWindow("ShowTipView"));
}

TEST_F(HallTest, AnErrorStopsTimeUntilItGoesHoweverItGoes) {
  for (const bool byButton : {true, false}) {
    const auto error = Windows().ShowWindow<ErrorView>("ErrorView", UILayer::Notice);
    error->SetMsg("first");
    // The error is shown twice but goes once, and that single close must be enough to set time
    // running again.
    Windows().ShowWindow<ErrorView>("ErrorView", UILayer::Notice)->SetMsg("second");
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    if (byButton) {
      Run("tap ErrorView sureBtn");
      // The button copies the message, and the later one has replaced the first.
      EXPECT_EQ(Device::Clipboard(), "second");
    } else {
      // Here the button's own steps never run, so time must start again through the closing of the
      // window itself.
      Windows().CloseAllWindow("HallView");
    }
    Step(2);
    EXPECT_EQ(Time::Scale(), 1) << (byButton ? "by its button" : "with all windows");
  }
}

TEST_F(HallTest, TheContinueButtonActsOnce) {
  int loadings = 0;
  Bus::Subscribe(Owner::Run(), Topic<Ref<BaseWindow>>{"LoadingViewPreLoadComplete"}, [&] { ++loadings; });
  const auto goBtn = Hall()->FindDeep<Button>("goBtn");
  goBtn->clicked.Emit();
  // The second click comes before any frame has run, so the button cannot count on a window having
  // covered it.
  goBtn->clicked.Emit();
  Run("wait 1\nuntil window StoryView");
  EXPECT_EQ(loadings, 1);
}

// The testers' row: one model per skeleton however often it is asked for, spares that go back to the pool with the
// hall, and the roles' own models left where the reader finds them.
TEST_F(HallTest, TheModelRowShowsEachSkeletonOnceAndGivesTheModelsBack) {
  RoleManager& roles = RoleManager::Instance();
  // Counts the spare models in use over all roles; it is called again after the hall has closed.
  const auto modelsInUse = [&roles] {
    std::size_t count = 0;
    for (const auto& [id, role] : roles.Roles()) {
      for (const Ref<RoleItem>& model : roles.SpareModels(id)) count += roles.IsInUse(model) ? 1 : 0;
    }
    return count;
  };
  // Roles may share a skeleton, and the set counts each path once.
  std::set<std::string> skeletons;
  for (const auto& [id, row] : ConfigManager::Instance().roleDataDic) skeletons.insert(row.resPath);

  // Six taps, left and right by turns, open the hidden switch.
  Run("tap-at 200 12\ntap-at 900 12\ntap-at 200 12\ntap-at 900 12\ntap-at 200 12\ntap-at 900 12");
  ASSERT_TRUE(GameDriver::Instance().DebugMode) << "the hidden switch";
  // The models are asked for twice, and the number in use must still be one for each skeleton.
  Run("tap HallView showModelBtn\nwait 5\ntap HallView showModelBtn\nwait 5");
  EXPECT_EQ(modelsInUse(), skeletons.size());
  for (const auto& [id, role] : roles.Roles()) {
    // A role may have no model of its own; one that it has must still hang under the pool object.
    if (role->Item()) {
      EXPECT_EQ(role->Item()->modelRoot->Parent(), roles.PoolObject().Get()) << role->m_data.name;
    }
  }
  Windows().CloseWindow("HallView");
  Run("wait 1");
  EXPECT_EQ(modelsInUse(), 0U);
  std::size_t waiting = 0;
  for (const auto& [id, role] : roles.Roles()) {
    for (const Ref<RoleItem>& model : roles.SpareModels(id)) {
      // A spare counts as waiting only if it is alive and back under the pool object.
      waiting += model && model->IsAlive() && model->modelRoot->Parent() == roles.PoolObject().Get() ? 1 : 0;
    }
  }
  // At least as many, since the pool may hold other spares too.
  EXPECT_GE(waiting, skeletons.size()) << "the spares wait in the pool for the next use";
  // The taps turned debug mode on, and it is put back before the test ends.
  GameDriver::Instance().DebugMode = false;
}

}  // namespace
}  // namespace Zorvik
