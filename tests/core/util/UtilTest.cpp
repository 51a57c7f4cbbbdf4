/*
 * Covers the general helpers for text, node trees, random picks, deep copies and curved flights.
 * Most checks compare with values that can be worked out by hand; the random ones seed the
 * generator first, and the flights let engine time pass and then look at where the nodes ended.
 */
#include "core/util/Util.h"

#include <map>

#include "core/util/BezierCurveHelper.h"
#include "core/util/DeepClone.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"
#include "ui/window/UIType.h"

namespace Zorvik {
namespace {

using namespace testing;
using UtilTest = EngineTest;

TEST_F(UtilTest, TellsNumericText) {
  // An empty text and a lone sign pass too, so a true result does not promise that the text
  // converts to a number.
  for (const char* text : {"", "-", "12", "+3.5", ".5", "7."}) EXPECT_TRUE(Util::IsNumeric(text)) << text;
  for (const char* text : {"1.2.3", "1e5", "12a", " 12"}) EXPECT_FALSE(Util::IsNumeric(text)) << text;
  EXPECT_EQ(Util::TwoArrayIntToString({{1, 2}, {3, 4}}), "1,2\n3,4\n");
}

TEST_F(UtilTest, BreaksBeforeTheWordThatReachesTheWidth) {
  const auto label = Node::Create("label")->Add<Text>();
  label->SetText("aa aa aa");
  const float width = label->PreferredWidth();
  // The limit is the exact width of three words. Reaching it is enough to break, so each line
  // holds two.
  EXPECT_EQ(Util::GetTextMaxWidthString("aa aa aa aa aa", width, *label), "aa aa \r\naa aa \r\naa ");
  // A word wider than the limit stays whole, with no break put before it.
  EXPECT_EQ(Util::GetTextMaxWidthString("lantern", 1, *label), "lantern");
}

TEST_F(UtilTest, TreeOperationsReachInactiveNodesExceptForAlpha) {
  const auto root = Spawn(R"(<Canvas name="root"><Image name="icon" size="10 10" pivot="0 0"/>
                             <SpriteRenderer name="off" active="false" layer="UI"/></Canvas>)");
  const auto off = root->Find<SpriteRenderer>("off");
  const auto icon = root->Find<Image>("icon");
  Util::SetSortingOrder(*root, 5, UILayer::Popup);
  Util::SetLayerRecursively(*root, "Effect");
  Util::SetSpriteAlpha(*root, 0);
  Util::SetGrayEnabled(*root, true);
  // The Popup layer contributes 300, to which the order 5 is added.
  EXPECT_EQ(root->Get<Canvas>()->SortingOrder(), 305);
  EXPECT_EQ(off->SortingOrder(), 305);
  EXPECT_EQ(off->GetNode().GetLayer(), Layer::Effect);
  EXPECT_EQ(off->GetColor().a, 1);
  EXPECT_TRUE(icon->IsGrey() && !icon->IsRaycastTarget());
  // With its pivot in the corner, the 10 by 10 icon has its centre at (5, 5), which is the
  // position returned.
  EXPECT_THAT(Util::GetUIItemPosition(icon->GetNode()), IsNear(Vec3(5, 5, 0)));
}

TEST_F(UtilTest, RandomPicksFollowTheirWeightsAndNeverRepeat) {
  Random::Seed(1);
  const std::vector<char> letters = {'a', 'b', 'c'};
  std::map<char, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[*RandomIndexByProb(letters, {0, 3, 1})];
  EXPECT_EQ(picks['a'], 0);
  // Weight 3 of 4 in total gives 3000 of 4000 picks; the standard deviation is about 27.
  EXPECT_NEAR(picks['b'], 3000, 100);
  EXPECT_FALSE(RandomIndexByProb(letters, {0, 0, 0}));
  // Three values are asked for, but only two different ones exist, so the list comes out shorter.
  EXPECT_THAT(Util::CreateRandomList<int>({1, 1, 1, 2}, 3), UnorderedElementsAre(1, 2));
}

TEST_F(UtilTest, ADeepCloneSharesNothing) {
  const std::vector numbers = {std::make_shared<int>(1)};
  const auto clone = Util::DeepCloneObject(numbers);
  *numbers[0] = 2;
  EXPECT_EQ(*clone.at(0), 1);
}

TEST_F(UtilTest, AFlightFollowsItsCurveToTheVeryEnd) {
  using namespace BezierCurveHelper;
  const Vec3 start(0), end(2, 0, 0), peak(1, 2, 0);
  // Halfway along, the peak counts half and each end a quarter: x is 0.5 + 0.5 and y is 1.
  EXPECT_THAT(GetPathPoints(start, end, peak, 2), ElementsAre(start, Vec3(1, 1, 0), end));
  // With two control points the middle is (0 + 3 * 0 + 3 * 2 + 2) / 8 = 1 in x and (12 + 12) / 8 =
  // 3 in y.
  EXPECT_THAT(GetPathPoints(start, end, {0, 4, 0}, {2, 4, 0}, 2).at(1), IsNear(Vec3(1, 3, 0)));

  // The parent stands off the origin so that world and local positions differ: Fly ends in world
  // space, VictoryGetFly in the parent's.
  const auto parent = Spawn(R"(<Node name="parent" pos="10 0"><Node name="a"/><Node name="b"/></Node>)");
  Fly(start, end, peak, parent->Child(0), 0.5f, 8);
  VictoryGetFly(start, end, peak, parent->Child(1), 0.5f, 8);
  Wait(0.6f);
  EXPECT_THAT(parent->Child(0).Position(), IsNear(end));
  EXPECT_THAT(parent->Child(1).LocalPosition(), IsNear(end));
}

}  // namespace
}  // namespace Zorvik
