/*
 * Tests two parts of the hall without launching the game: a column of entries that folds, and a
 * switch that opens after presses on alternating halves. The column is given bare nodes, whose
 * active states are read back as a string of signs.
 */
#include <gmock/gmock.h>

#include "ui/hall/HallColumn.h"
#include "ui/hall/HiddenSwitch.h"

namespace Zorvik {
namespace {

class HallColumnTest : public testing::Test {
protected:
  HallColumnTest() {
    for (const char* name : {"tasks", "gift", "promotion", "video"}) entries_.push_back(Node::Create(name));
    // The order of adding gives each entry its place, and the video entry comes last.
    for (const Ref<Node>& entry : entries_) column_.Add(entry);
    column_.SetVideoEntry(entries_.back(), rewardIcon_);
  }
  ~HallColumnTest() override {
    for (const Ref<Node>& entry : entries_) entry->Destroy();
    rewardIcon_->Destroy();
  }

  std::string Shown() const {
    std::string shown;
    for (const Ref<Node>& entry : entries_) shown += entry->IsActive() ? '+' : '-';
    return shown;
  }

  std::vector<Ref<Node>> entries_;
  Ref<Node> rewardIcon_ = Node::Create("rewardIcon");
  HallColumn column_;
};

TEST_F(HallColumnTest, FoldedItKeepsTwoEntriesAndTheVideoGiftNeedsAVideo) {
  column_.Apply(true);
  EXPECT_EQ(Shown(), "++--");
  // The column starts folded, so this toggle unfolds it.
  column_.Toggle();
  column_.Apply(true);
  EXPECT_EQ(Shown(), "++++");
  EXPECT_TRUE(rewardIcon_->IsActive());
  column_.ApplyToVideo(false);
  EXPECT_EQ(Shown(), "+++-");
  EXPECT_FALSE(rewardIcon_->IsActive());
}

TEST_F(HallColumnTest, AGoneEntryLetsTheNextOneUpWithoutItsPlace) {
  entries_[1]->Destroy();
  entries_.erase(entries_.begin() + 1);
  column_.Apply(true);
  // The promotion keeps its third place in the list, so it folds away.
  EXPECT_EQ(Shown(), "+--");
}

TEST(HiddenSwitchTest, OpensAfterPressesByTurnsAndAWrongHalfStartsAgain) {
  HiddenSwitch gesture;
  const auto press = [&](std::string_view halves) {
    bool isOpened = false;
    for (const char half : halves) isOpened = gesture.Press(half == 'L');
    return isOpened;
  };
  EXPECT_FALSE(press("LRLRL"));
  EXPECT_TRUE(press("R"));
  EXPECT_EQ(gesture.Count(), 0);
  // The second R in a row is the wrong half and clears the four presses before it.
  EXPECT_FALSE(press("LRLRR"));
  EXPECT_EQ(gesture.Count(), 0);
  EXPECT_FALSE(press("LRLRL"));
  gesture.Reset();
  // Without the reset this R would be the sixth press by turns and would open the switch.
  EXPECT_FALSE(press("R"));
  EXPECT_TRUE(press("LRLRLR"));
}

}  // namespace
}  // namespace Zorvik
