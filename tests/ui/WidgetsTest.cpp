/*
 * Builds small interfaces from XML text, feeds them finger input or direct calls, lets time pass,
 * and checks where nodes, scales and dots end up. The pager tests share ShowPages, which keeps the
 * tree in root_, and drive it with Swipe, Pointer or NextPage. Tests with two fingers go through
 * InputFeed, where each finger has its own id. Since movement is spread over time, most checks
 * come after a Step or a Wait.
 */
#include "core/ConstDefine.h"
#include "engine/platform/Input.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/engine/InterfaceTest.h"
#include "support/engine/Pointer.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ScrollMoveComponent.h"
#include "ui/widgets/ScrollPageComponent.h"
#include "ui/widgets/TouchCheck.h"

namespace Zorvik {
namespace {

class WidgetsTest : public InterfaceTest {
protected:
  Ref<ScrollPageComponent> ShowPages(bool isLoop) {
    // The content has four children, but "off" is inactive, so the pages count a as 0, b as 1 and
    // c as 2. Page a is itself a vertical scroll view, 900 of rows in a height of 600, and it
    // names the pager as its parent scroll.
    root_ = Show(fmt::format(R"(
      <Node name="root">
        <ScrollRect name="pager" size="1000 600" content="content" horizontal="true" vertical="false">
          <ScrollPageComponent isLoop="{}" dotNavigate="dots"/>
          <Node name="content">
            <VHScrollRectComponent name="a" size="1000 600" content="rows" parentScroll="pager">
              <TouchArea name="rows" size="1000 900"/>
            </VHScrollRectComponent>
            <TouchArea name="b" size="1000 600"/>
            <TouchArea name="off" active="false"/>
            <TouchArea name="c" size="1000 600"/>
          </Node>
        </ScrollRect>
        <ScrollDotNavigateComponent name="dots" scrollRect="pager" toggle="dot"/>
        <Toggle name="dot"/>
      </Node>)",
                             isLoop));
    Step();
    return root_->Find<ScrollPageComponent>("pager");
  }

  // Drags across the given share of a page, which is 1000 wide: 0.7 goes from x 350 to -350, a
  // path of 700. A positive share moves left, towards the next page. The wait at the end lets the
  // pager settle before its index is read.
  static void Swipe(float pages, bool isFling) {
    Pointer::DragTo(ScreenPoint(pages * 500, 0), ScreenPoint(pages * -500, 0), isFling ? 3 : 20);
    Pointer::Release(isFling ? 0 : 30);
    Wait(0.5f);
  }

  Ref<Node> root_;
};

TEST_F(WidgetsTest, PagesSnapToTheNearestAndAFlingMovesOne) {
  const auto pager = ShowPages(false);
  // The swipes run on one pager, so each row starts on the page where the row before it ended. A
  // drag of 0.7 changes the page and one of 0.2 springs back, while a fling of 0.2 is enough to
  // turn from 1 to 2. At either end the page stays: -0.7 on page 0 remains at 0, and a forward
  // fling on page 2 remains at 2.
  const struct {
    float pages;
    bool isFling;
    int page;
  } kSwipes[] = {{0.2f, false, 0},  {-0.7f, false, 0}, {0.7f, false, 1}, {0.2f, false, 1}, {-0.2f, false, 1},
                 {-0.7f, false, 0}, {0.7f, false, 1},  {0.2f, true, 2},  {0.2f, true, 2},  {-0.2f, true, 1}};
  for (const auto& [pages, isFling, page] : kSwipes) {
    Swipe(pages, isFling);
    EXPECT_EQ(pager->RealPageIndex(), page) << pages << (isFling ? " flung" : " dragged");
  }
  EXPECT_NEAR(root_->FindDeep("b")->Position().x, 0, 1e-3f);
  // One dot for each of a, b and c; the inactive page gets none.
  ASSERT_EQ(root_->Find("dots")->ChildCount(), 3);
  EXPECT_TRUE(root_->Find("dots")->Child(1).Get<Toggle>()->IsOn());

  // The dots follow the pages that are shown, both ways.
  root_->FindDeep("c")->SetActive(false);
  Step();
  EXPECT_EQ(root_->Find("dots")->ChildCount(), 2);
  root_->FindDeep("off")->SetActive(true);
  root_->FindDeep("c")->SetActive(true);
  Step();
  EXPECT_EQ(root_->Find("dots")->ChildCount(), 4);
}

TEST_F(WidgetsTest, NestedViewKeepsDragsOfItsOwnDirection) {
  const auto pager = ShowPages(false);
  const Ref<Node> rows = root_->FindDeep("rows");
  // Read before the drag, because the check only asks that the rows have moved.
  const float rowsY = rows->LocalPosition().y;
  Pointer::DragTo(ScreenPoint(0, 100), ScreenPoint(0, -100), 20);
  Pointer::Release(30);
  Wait(0.5f);
  EXPECT_NE(rows->LocalPosition().y, rowsY);
  EXPECT_EQ(pager->RealPageIndex(), 0);
  EXPECT_NEAR(root_->FindDeep("a")->Position().x, 0, 1e-3f);
}

TEST_F(WidgetsTest, LoopingPagesGoRoundBothWays) {
  const auto pager = ShowPages(true);
  // Starts on a. The step back wraps round to c, and the forward steps then pass a, b, c and wrap
  // to a again.
  for (const auto& [forward, name] : {std::pair{false, "c"}, {true, "a"}, {true, "b"}, {true, "c"}, {true, "a"}}) {
    pager->NextPage(forward);
    Wait(0.2f);
    EXPECT_NEAR(root_->FindDeep(name)->Position().x, 0, 1e-3f) << name;
  }
  pager->SetCurrentPage(1);
  // Checked with no wait in between, so SetCurrentPage has to place the page at once rather than
  // glide to it.
  EXPECT_NEAR(root_->FindDeep("b")->Position().x, 0, 1e-3f);

  // With no pages left, NextPage must not start a scroll.
  root_->FindDeep("content")->DestroyChildren();
  pager->Init();
  pager->NextPage(true);
  EXPECT_FALSE(pager->IsScroll());
}

TEST_F(WidgetsTest, ChatGlidesToItsEnd) {
  const auto chat = Show(R"(
    <ScrollRect name="chat" size="500" content="lines"><ScrollMoveComponent/><Node name="lines" size="500 800" pos="0 250"/></ScrollRect>)");
  chat->Get<ScrollMoveComponent>()->ScrollToEnd(0);
  Wait(0.2f);
  // The lines are 800 high in a view of 500, so 300 overflows, and the start at 250 plus 300 gives
  // 550.
  EXPECT_FLOAT_EQ(chat->Find("lines")->LocalPosition().y, 550);
}

TEST_F(WidgetsTest, PadIsDraggedPinchedAndReset) {
  const auto pad = Show(
      "<TouchArea name='pad' size='800'><TouchCheck touchPad='.' isSwipeGesture='true' "
      "isPinchGesture='true'/></TouchArea>");
  int presses = 0;
  EventTriggerListener::Get(pad).onDown.Set(*pad, [&] { ++presses; });
  Step();
  Pointer::DragTo(ScreenPoint(0, 0), ScreenPoint(60, 30), 3);
  Pointer::Release();
  EXPECT_THAT(pad->LocalPosition(), IsNear(Vec3(60, 30, 0)));
  // The listener sits on the same node as TouchCheck and must still get its press while the pad is
  // dragged.
  EXPECT_EQ(presses, 1);

  InputFeed::Press(ScreenPoint(-100, 0), 1);
  InputFeed::Press(ScreenPoint(100, 0), 2);
  // The gap between the fingers is 200 at first, 201 after the first move and 401 after the
  // second. The expected scale of 1.5 shows that the last 200 add a half, rather than the ratio of
  // the gaps doubling the size.
  for (const float x : {101.0f, 301.0f}) {
    Step(2);
    InputFeed::Move(ScreenPoint(x, 0), 2);
  }
  Step();
  EXPECT_NEAR(pad->LocalScale().x, 1.5f, 1e-3f);
  InputFeed::Release(1);
  InputFeed::Release(2);
  Step(2);
  pad->Get<TouchCheck>()->ResetTouchpad();
  // The earlier drag left the pad at (60, 30), so a centre of zero shows that the reset undoes the
  // move.
  EXPECT_EQ(pad->Rect().WorldRect().Center(), Vec2(0));
}

TEST_F(WidgetsTest, TouchTopicsFollowTheFingers) {
  Show("<Node name='checker'><TouchCheck/></Node>");
  std::string journal;
  const Owner listening = Owner::Run();
  for (const auto& [topic, mark] : {std::pair{ConstDefine::Event_Touch_Begin, 'B'},
                                    {ConstDefine::Event_Touch_Move, 'M'},
                                    {ConstDefine::Event_Touch_End, 'E'}}) {
    // Fingers 1 and 2 of the feed arrive as indices 0 and 1. Only the second one moves, so the
    // journal holds M1 and no M0.
    Bus::Subscribe(listening, topic, [&journal, mark](int index) { journal += fmt::format("{}{} ", mark, index); });
  }
  InputFeed::Press(ScreenPoint(-100, 0), 1);
  InputFeed::Press(ScreenPoint(100, 0), 2);
  Step();
  InputFeed::Move(ScreenPoint(120, 0), 2);
  Step();
  EXPECT_EQ(journal, "B0 B1 M1 ");
  // A cancelled finger ends nothing.
  InputFeed::CancelAll();
  Step(2);
  EXPECT_EQ(journal, "B0 B1 M1 ");
}

TEST_F(WidgetsTest, CameraDrawsIntoAPicture) {
  const auto picture = Show(R"(
    <RawImage name="picture" size="400">
      <Camera name="eye" layers="Model" background="#00FF00"><CameraRenderTexture rawImg="picture"/></Camera>
    </RawImage>)");
  Step();
  Capture();
  // The scene holds nothing for the camera to draw, so green can come only from its background,
  // carried into the RawImage that rawImg names.
  EXPECT_THAT(PixelAt(0, 0), LooksLike(kGreen));
}

}  // namespace
}  // namespace Zorvik
