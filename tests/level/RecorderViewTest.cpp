/*
 * Tests the debug panel that lists recorder counts, the board's input state and the current
 * touches as labels. The panel's methods return their labels, so the tests compare texts and
 * positions directly. Counts come from RecorderManager, input from swaps and taps on a running
 * board, and touches from InputFeed.
 */
#include <algorithm>

#include "engine/base/Diagnostics.h"
#include "engine/platform/Input.h"
#include "level/debug/EliminateRecorderComponent.h"
#include "progress/recorders/RecorderManager.h"
#include "support/game/GameTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecorderViewTest : public Drive::GameTest {
protected:
  void TearDown() override {
    // The reader, which a first launch asks for, comes with the story's windows.
    const auto& missing = Diagnostics::Missing();
    // One other missing name keeps the whole list from being accepted. An empty list passes too,
    // as all_of is true for it.
    if (std::ranges::all_of(missing, [](const std::string& name) {
          return name == "template StoryView" || name.starts_with("Data poster_");
        })) {
      Game().AcceptMissing();
    }
    GameTest::TearDown();
  }
  static std::vector<std::string> Texts(const std::vector<DebugLabel>& labels) {
    std::vector<std::string> texts;
    for (const DebugLabel& label : labels) texts.push_back(label.text);
    return texts;
  }
};

TEST_F(RecorderViewTest, OnlyRecordersThatCountedShowAndTheInputOnlyInALevel) {
  Run("hall");
  EXPECT_THAT(EliminateRecorderComponent::DrawInputInfo(), IsEmpty());
  RecorderManager& recorders = RecorderManager::Instance();
  // Clears what launching and entering the hall may have counted, so that only the two records
  // below can show.
  for (const RecorderType type : EnumValues<RecorderType>()) recorders.ResetRecorder(type);
  recorders.Record(RecorderType::Match_normal, 2, false);
  recorders.Record(RecorderType::Activate_tools, 1, false);

  const EliminateRecorderComponent view;
  const auto lines = view.Graw();
  // The match also counts toward its total, which comes later among the kinds.
  EXPECT_THAT(Texts(lines), ElementsAre("Match_normal：2", "Activate_tools：1", "Match_normal_total：2"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].rect.min, Vec2(600, 25)) << "each line drawn moves the next one down";
  // This kind was reset and not recorded since, so it yields no line.
  EXPECT_FALSE(EliminateRecorderComponent::GrawRecord(600, 0, RecorderType::Make_bomb));

  Run("board 1");
  // No press has come yet, so these are the values the input starts with.
  EXPECT_THAT(Texts(EliminateRecorderComponent::DrawInputInfo()),
              ElementsAre("mDirectionChosen：false", "mStartPos：0 0", "mDirection：{x:-1000 y:-1000}",
                          "mClickGridPos：{x:-1000 y:-1000}", "mSelectedGridPos：{x:-1000 y:-1000}"));
  EXPECT_THAT(EliminateRecorderComponent::DrawTouchInfo(), IsEmpty());
}

TEST_F(RecorderViewTest, TheInputPanelTellsWherePressesBeganAndWhichWayTheyWereDragged) {
  Run("board 1");
  Run("swap 2 3 3 3\nuntil rest");
  const auto dragged = EliminateRecorderComponent::DrawInputInfo();
  ASSERT_EQ(dragged.size(), 5u);
  EXPECT_EQ(dragged[0].text, "mDirectionChosen：true");
  EXPECT_NE(dragged[1].text, "mStartPos：0 0");
  // From cell 2 3 to cell 3 3 the difference is 1 in x and 0 in y.
  EXPECT_EQ(dragged[2].text, "mDirection：{x:1 y:0}");
  EXPECT_EQ(dragged[3].text, "mClickGridPos：{x:2 y:3}");
  // Lines are 25 apart, so the fifth, at index 4, starts at 4 * 25 = 100.
  EXPECT_EQ(dragged[4].rect.min, Vec2(50, 100));

  // A press that drags nowhere has chosen no way yet.
  Run("tap-cell 2 3\nwait 0.5");
  EXPECT_EQ(EliminateRecorderComponent::DrawInputInfo()[0].text, "mDirectionChosen：false");
}

TEST_F(RecorderViewTest, ATouchShowsHowLongItsLastMoveTookAndHowHardItPresses) {
  Run("board 1");
  constexpr InputFeed::Contact kFinger = 7;
  InputFeed::Press({300, 300}, kFinger, 0.5f);
  // This pause between press and move is the time the label must report; the wait after the move
  // is not part of it.
  Wait(0.5f);
  // The new pressure replaces the 0.5 of the press.
  InputFeed::Move({340, 300}, kFinger, 0.75f);
  Wait(0.1f);
  const auto labels = EliminateRecorderComponent::DrawTouchInfo();
  ASSERT_EQ(labels.size(), 1u);
  const std::string& text = labels[0].text;
  // The label shows finger 0 although the contact was fed in as 7, so it does not print the
  // contact's own number.
  EXPECT_THAT(text, testing::HasSubstr("> <fingerId:0> <pressure:0.75>")) << text;
  const std::size_t at = text.find("<deltaTime:");
  ASSERT_NE(at, std::string::npos) << text;
  // The number is read from just behind its marker; stof stops at the first character that does
  // not belong to it, so the rest need not be cut off.
  EXPECT_NEAR(std::stof(text.substr(at + std::string_view("<deltaTime:").size())), 0.5f, 0.05f) << text;
  // Lifts the finger so that the test does not end with a touch held down.
  InputFeed::Release(kFinger);
  Wait(0.1f);
}

}  // namespace
}  // namespace Zorvik
