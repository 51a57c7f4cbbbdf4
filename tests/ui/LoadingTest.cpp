/*
 * Takes the game through a first launch, a jump to a book and a trip into a level and back, and
 * checks which windows, scenes and curtain animations appear and in what order. The launch test
 * samples the loading window at each poll, while the level test collects a journal through Watch.
 * Journal entries come from two sources, window topics on the Bus and polling of the curtains'
 * skeleton, and both end up in one list.
 */
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/save/CommonServerData.h"
#include "drive/Driver.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/TrackEntry.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "support/game/GameTest.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class LoadingTest : public Drive::GameTest {
protected:
  static UIManager& Windows() { return UIManager::Instance(); }

  /// Notes the curtains' animations, the scenes, and the watched windows as they show and close, until `done`.
  std::vector<std::string> Watch(const std::vector<std::string>& windows, const std::function<bool()>& done) {
    std::vector<std::string> journal;
    // An entry is kept only the first time it occurs, so the journal gives the order of first
    // appearances. The current scene goes in ahead of the entry, so a scene change shows up at the
    // next note, even when that entry itself is a repeat.
    const auto note = [&journal](std::string entry) {
      const std::string scene = fmt::format("scene {}", SceneLoader::Instance().CurrentSceneType());
      for (std::string each : {scene, std::move(entry)}) {
        if (std::ranges::find(journal, each) == journal.end()) journal.push_back(std::move(each));
      }
    };
    // Declared after the journal and note, so it is destroyed before them; the handlers tied to it
    // hold note by reference.
    Scope watching;
    const auto follow = [&](const std::string& window, std::string_view step, const std::string& entry) {
      // The entry is captured by copy because it may be a temporary, such as window + " gone".
      Bus::Subscribe(watching, Topic<Ref<BaseWindow>>{window + std::string(step)}, [&note, entry] { note(entry); });
    };
    for (const auto& window : windows) {
      // A window that is already up, like UIStart in the level test, has made its OnShow
      // announcement before the subscription exists.
      if (Windows().IsShowWindow(window)) note(window);
      follow(window, "OnShow", window);
      follow(window, "OnClsoe", window + " gone");
    }
    follow("EliminateLoadingView", "OnClsoe", "curtains gone");
    Game().Until(
        [&] {
          // The curtains exist for only part of the wait, and their skeleton may have no current
          // track, so both are tested before the name is read.
          if (const auto curtains = Windows().FindWindow("EliminateLoadingView")) {
            const auto skeletons = curtains->Find("WindowNode")->GetAllInChildren<SkeletonGraphic>();
            const auto track = skeletons.empty() ? nullptr : skeletons.front()->Current();
            if (track) note("curtains " + track->Name());
          }
          return done();
        },
        "the road to end", 30);
    return journal;
  }
};

TEST_F(LoadingTest, AFirstLaunchCountsUpIntoTheFirstBookWithoutTheHall) {
  Game().Until([] { return Windows().FindWindow("LoadingView") != nullptr; }, "the loading window", 5);
  const Ref<BaseWindow> loading = Windows().FindWindow("LoadingView");
  std::vector<std::string> percents;
  bool sawHall = false;
  Game().Until(
      [&] {
        // Accumulates over the polls, so a hall that shows only briefly still counts.
        sawHall |= Windows().IsShowWindow("HallView");
        if (loading) {
          const std::string text = loading->FindDeep<Text>("sliderText")->GetText();
          // Only changes are recorded: readings of 0%, 0%, 5% leave 0%, 5%.
          if (percents.empty() || percents.back() != text) percents.push_back(text);
        }
        return Windows().IsShowWindow("StoryView");
      },
      "the first book", 30);
  EXPECT_THAT(percents, ElementsAre("0%", "5%", "10%", "15%", "100%"));
  EXPECT_FALSE(sawHall);
  Run("expect node 1_10_10");
  EXPECT_TRUE(CommonData().isFirstLogin);
}

TEST_F(LoadingTest, AnUnknownBookLeadsToTheHall) {
  Run("hall");
  GameDriver::Instance().GotoBook(4242);
  // The hall is already up when the jump is made. Waiting for the loading window to come and go
  // first keeps the old hall from satisfying the last wait.
  Run("until window LoadingView\nuntil closed LoadingView\nuntil window HallView\nexpect scene HallScene");
}

TEST_F(LoadingTest, ALevelIsEnteredAndLeftBehindTheCurtains) {
  Run("hall");
  const auto start = Windows().ShowWindow("UIStart");
  // The start window may carry either button, so the tap goes to the one that is found.
  Run(fmt::format("until window UIStart\ntap UIStart {}", start->FindDeep("PlayBtn1") ? "PlayBtn1" : "PlayBtn2"));
  EXPECT_THAT(
      Watch({"UIStart", "UILevelPanel", "UIReadyTarget"}, [] { return Windows().IsShowWindow("UIReadyTarget"); }),
      ElementsAre("scene HallScene", "UIStart", "curtains close", "UIStart gone", "scene LevelScene", "UILevelPanel",
                  "curtains open", "curtains gone", "UIReadyTarget"));

  Run("until rest");
  EliminateManager::Instance().GoBackToHallScene(-1);
  // The hall shows while the curtains are still closed, so waiting for it alone would end the
  // journal before "curtains open".
  EXPECT_THAT(Watch({"HallView"},
                    [] { return Windows().IsShowWindow("HallView") && !Windows().FindWindow("EliminateLoadingView"); }),
              ElementsAre("scene LevelScene", "curtains close", "scene HallScene", "HallView", "curtains open",
                          "curtains gone"));
  EXPECT_EQ(Windows().FindWindow<HallView>("HallView")->SelectTabIndex(), 0);
}

}  // namespace
}  // namespace Zorvik
