/*
 * Exercises the game's mixed helpers one by one on small hand-made data: gift draws, item
 * captions, counting labels, debug commands, scroll positions, name searches and image resizing.
 * The tests share no state of their own; each builds the nodes, table entry or bitmap it needs.
 * Where a helper logs, a capture is opened first and emptied after each command, so every message
 * can be tied to the input that caused it.
 */
#include "core/util/GameUtils.h"

#include "core/config/ConfigManager.h"
#include "engine/assets/Bitmap.h"
#include "engine/platform/Random.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LogCapture.h"

namespace Zorvik::GameUtils {
namespace {

using namespace testing;
using GameUtilsTest = EngineTest;

TEST_F(GameUtilsTest, AGiftDrawsEachCandidateOnceAndEndsWithItsFixedReward) {
  GiftData& gift = ConfigManager::Instance().giftDataDic[1];
  gift = {1, "", 9, 3, {{{1, 1, 1}, {2, 1, 1}}}, 3};
  Random::Seed(1);
  int firstLeads = 0;
  for (int i = 0; i < 900; ++i) {
    const auto rewards = GetGiftRewards(1);
    ASSERT_EQ(rewards.size(), 3u);
    // Candidates 1 and 2 may come in either order, but a repeated one would make the sum 2 or 4.
    ASSERT_EQ(rewards[0].id + rewards[1].id, 3);
    ASSERT_EQ(rewards[2], (RewardObject{9, 3}));
    firstLeads += rewards[0].id == 1;
  }
  // Candidate 1 should lead in two draws of three, 600 of 900. The standard deviation is about 14,
  // so 50 leaves ample room.
  EXPECT_NEAR(firstLeads, 600, 50);
  EXPECT_THAT(GetGiftRewards(2), IsEmpty());
}

TEST_F(GameUtilsTest, UnlimitedLivesAreShownAsADuration) {
  // Three units make 45 minutes, a quarter of an hour each. Seven make 105 minutes, of which only
  // the whole hour is shown.
  EXPECT_EQ(GetItemNumDesc(1008, 3), "45m");
  EXPECT_EQ(GetItemNumDesc(1008, 7), "1h");
  EXPECT_EQ(GetItemNumDesc(1013, 7), "7");
}

TEST_F(GameUtilsTest, ACounterShowsEachValueOnceAndEndsWithItsLabel) {
  const auto label = Node::Create("count")->Add<Text>();
  std::vector<std::string> shown;
  const auto note = [&] { shown.push_back(label->GetText()); };
  EXPECT_FALSE(ContinueChangeTextNum(label, 10, 10, 1, note).IsActive());
  EXPECT_FALSE(ContinueChangeTextNum(label, 10, 11, 1, note).IsActive());
  ContinueChangeTextNum(label, 11, 8, 0.5f, note);
  Wait(0.6f);
  ContinueChangeTextNum(label, 8, 500, 0.5f, note);
  // The label goes while the count towards 500 is still due, so nothing may be noted after the 8.
  label->GetNode().Destroy();
  Wait(0.6f);
  EXPECT_THAT(shown, ElementsAre("11", "10", "9", "8"));
}

TEST_F(GameUtilsTest, AMalformedDebugCommandIsLoggedAndDoesNothing) {
  LogCapture log;
  const auto mustNotJump = [](std::string_view) { ADD_FAILURE(); };
  // Each entry starts with # but lacks a usable number somewhere; the last one is too large for a
  // 32-bit int.
  for (const char* command : {"#", "#jump", "#3_x", "#addItem_1013", "#setItem", "#gift", "#9999999999"}) {
    HandleGmCommond(command, mustNotJump);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("number"))) << command;
  }
  HandleGmCommond("3_2", mustNotJump);
  EXPECT_THAT(log.Take(), IsEmpty());

  std::string heard;
  HandleGmCommond("#3_2", [&](std::string_view what) { heard = what; });
  EXPECT_EQ(heard, "jump");
}

TEST_F(GameUtilsTest, ScrollPositionOfAnEntry) {
  const auto spawn = [](std::string_view direction, std::string_view layout) {
    return Spawn(fmt::format(R"(<ScrollRect name="view" size="100 100" content="list" {0}>
      <{1} name="list" size="600 600" spacing="10"><Node name="entry" size="90 40"/></{1}></ScrollRect>)",
                             direction, layout));
  };
  const ScrollRect& row = *spawn(R"(horizontal="true" vertical="false")", "HorizontalLayout")->Get<ScrollRect>();
  const ScrollRect& column = *spawn("", "VerticalLayout")->Get<ScrollRect>();
  // Content of 600 in a view of 100 leaves 500 to scroll. An entry of 90 plus 10 spacing takes
  // 100, so entry 2 starts at 200, and 50 more makes 250 of 500.
  EXPECT_FLOAT_EQ(GetScrollViewNormalizedPosition(row, 2, false, 50), 0.5f);
  EXPECT_FLOAT_EQ(GetScrollViewNormalizedPosition(row, 2, true, 50), 0.7f);
  EXPECT_FLOAT_EQ(GetScrollViewNormalizedPosition(column, 2, false, 50), 0.1f);
  EXPECT_FLOAT_EQ(GetScrollViewNormalizedPosition(column, 2, true, 50), 0.7f);
  // Entry 9 would start at 900, past the 500 that can be scrolled, so the result is held at 1.
  EXPECT_EQ(GetScrollViewNormalizedPosition(row, 9), 1);
  row.Content()->Rect().SetWidth(100);
  // Content as wide as the view leaves a scroll range of zero, which must not be divided by.
  EXPECT_EQ(GetScrollViewNormalizedPosition(row, 0), 0);
  EXPECT_EQ(GetScrollViewNormalizedPosition(*spawn("", "HorizontalLayout")->Get<ScrollRect>(), 2, true), 1);
}

TEST_F(GameUtilsTest, AComponentSearchPassesADeepNamesakeButNotAChild) {
  const auto root =
      Spawn(R"(<Node name="x"><Node name="box"><Node name="x"/><Text name="x"/></Node><Text name="x"/></Node>)");
  EXPECT_EQ(GetComponentByName<Text>("x", *root).Get(), root->Child(1).Get<Text>());
  // The box's first child named x has no Text and ends the search, although its sibling of the
  // same name has one.
  EXPECT_FALSE(GetComponentByName<Text>("x", root->Child(0)));
  const auto deep = GetSceneObjectByName("x", *root);
  EXPECT_EQ(deep->Parent(), &root->Child(0));
  EXPECT_EQ(GetSceneObjectByNameInParent("x", *deep), root);
}

TEST_F(GameUtilsTest, ResizesWithEachFilter) {
  Bitmap source(2, 1);
  source.At(1, 0).r = 100;
  const auto reds = [&](ImageFilterMode filter) {
    const Bitmap resized = ResizeTexture(source, filter, {4, 2});
    return std::vector<int>{resized.At(0, 0).r, resized.At(1, 0).r, resized.At(2, 0).r, resized.At(3, 0).r};
  };
  EXPECT_THAT(reds(ImageFilterMode::Nearest), ElementsAre(0, 0, 100, 100));
  // Column i reads the source at i/2: column 1 falls halfway between 0 and 100, and column 3 is
  // held at the last pixel.
  EXPECT_THAT(reds(ImageFilterMode::Biliner), ElementsAre(0, 50, 100, 100));
  EXPECT_THAT(reds(ImageFilterMode::Average), ElementsAre(0, 0, 50, 100));
}

}  // namespace
}  // namespace Zorvik::GameUtils
