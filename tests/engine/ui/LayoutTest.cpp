/*
 * Checks where rows, columns and grids put their children, and how far a fitted group grows. Each
 * test builds a small tree from markup, lets a Step or a direct Rebuild lay it out, then compares
 * boxes that BoxOf measures from the group's top left corner. Changes made in between, such as a
 * longer text or a destroyed child, show that the next Step lays the group out again.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "support/engine/InterfaceTest.h"

namespace Engine {
namespace {

class LayoutTest : public InterfaceTest {
protected:
  /// Left, top, width and height, from the group's top left corner.
  static Vec4 BoxOf(const Ref<Node>& group, std::string_view name) {
    const Rect outer = group->Rect().LocalRect();
    const Rect inner = Canvas::RelativeBounds(*group, *group->FindDeep(name));
    // The y axis points up, so the top is measured down from the group's upper edge; rounding
    // allows exact comparison.
    return glm::round(Vec4(inner.min.x - outer.min.x, outer.max.y - inner.max.y, inner.Size()));
  }
};

TEST_F(LayoutTest, ARowFollowsItsChildren) {
  const Ref<Node> row = Show(R"(<HorizontalLayout name="row" size="500 100" spacing="10" padding="20 0" align="Center">
    <Node name="a" size="100 40" pivot="0 0"/>
    <Node name="badge" size="30" pos="5 5"><LayoutElement ignoreLayout="true"/></Node>
    <Node name="b" size="50 80"/>
    <Node name="rest" size="0 10" active="false"><LayoutElement flexible="1"/></Node>
  </HorizontalLayout>)");
  Step();
  // Neither the inactive nor the ignored child takes room: 100 + 10 + 50 is 160, centred in 500
  // from 170.
  EXPECT_EQ(BoxOf(row, "a"), Vec4(170, 30, 100, 40));
  EXPECT_EQ(BoxOf(row, "b"), Vec4(280, 10, 50, 80));
  EXPECT_EQ(BoxOf(row, "badge"), Vec4(240, 30, 30, 30));

  row->Find("rest")->SetActive(true);
  Step();
  // The flexible child gets what is left: 500 - 40 of padding - 150 of children - 20 of gaps =
  // 290.
  EXPECT_EQ(BoxOf(row, "rest"), Vec4(190, 45, 290, 10));

  // While nothing changes nothing is rebuilt, so a tween may move a child.
  row->Find("a")->Rect().SetAnchoredPosition({0, 0});
  Step();
  EXPECT_EQ(row->Find("a")->Rect().AnchoredPosition(), Vec2(0));
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedTextInOnePass) {
  const Ref<Node> list = Show(R"(<VerticalLayout name="list" size="400 0" stretch="true" fitChildren="true" spacing="8">
    <ContentSizeFitter fitHeight="true"/>
    <VerticalLayout name="bubble" padding="10" fitChildren="true">
      <Text name="line" wrap="true" fontSize="50" text="Hi"/>
    </VerticalLayout>
    <Node name="footer" size="1 30"/>
  </VerticalLayout>)");
  Layout::Rebuild(*list);
  // One line is 60 high, so the bubble is 80 and the gap of 8 puts the footer at 88.
  EXPECT_EQ(BoxOf(list, "footer"), Vec4(0, 88, 400, 30));

  list->FindDeep<Text>("line")->SetText("Lanterns over the harbour");
  Step();
  EXPECT_EQ(BoxOf(list, "line"), Vec4(10, 10, 380, 120));
  // Two lines make it 10 + 120 + 10 + 8 + 30 = 178.
  EXPECT_THAT(list->Rect().Size(), IsNear(Vec2(400, 178)));
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
  const Ref<Node> grid = Show(R"(<GridLayout name="grid" size="320 0" cellSize="100 50" spacing="10 20" align="Top">
    <ContentSizeFitter fitHeight="true"/>
    <Node name="a"/><Node name="b"/><Node name="c"/><Node name="d"/>
  </GridLayout>)");
  Step();
  // Three columns fit exactly: 3 * 100 + 2 * 10 = 320. The lone d is centred in its row, at 110.
  EXPECT_EQ(BoxOf(grid, "c"), Vec4(220, 0, 100, 50));
  EXPECT_EQ(BoxOf(grid, "d"), Vec4(110, 70, 100, 50));
  EXPECT_EQ(grid->Rect().Size().y, 120);

  grid->Find("a")->Destroy();
  Step();
  EXPECT_EQ(grid->Rect().Size().y, 50);
}

TEST_F(LayoutTest, AGridThatKeepsItsColumnsStartsAShortLastRowAtTheFirstColumn) {
  const Ref<Node> grid = Show(R"(<GridLayout name="grid" size="340 0" cellSize="100 50" spacing="10 20" align="Top"
                                             alignColumns="true">
    <Node name="a"/><Node name="b"/><Node name="c"/><Node name="d"/>
  </GridLayout>)");
  Step();
  EXPECT_EQ(BoxOf(grid, "a"), Vec4(10, 0, 100, 50));
  EXPECT_EQ(BoxOf(grid, "d"), Vec4(10, 70, 100, 50));

  grid->Find("b")->Destroy();
  grid->Find("c")->Destroy();
  Step();
  // Only the columns in use are centred: two take 210 of 340, which leaves 65 on each side.
  EXPECT_EQ(BoxOf(grid, "a"), Vec4(65, 0, 100, 50));
  EXPECT_EQ(BoxOf(grid, "d"), Vec4(175, 0, 100, 50));
}

}  // namespace
}  // namespace Engine
