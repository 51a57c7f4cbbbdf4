/*
 * Drives buttons, scroll lists, toggles, sliders and input fields with simulated pointer and
 * keyboard input. A test shows a template, feeds input in canvas coordinates turned into screen
 * points, lets frames pass and reads the control's state. Input is queued or spread over frames,
 * so a result is read only after the steps that process it.
 */
#include "engine/base/Bus.h"
#include "engine/platform/Input.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/Text.h"
#include "support/engine/InterfaceTest.h"
#include "support/engine/Pointer.h"

namespace Engine {
namespace {

class ControlsTest : public InterfaceTest {
protected:
  Ref<Button> CountClicks(const Ref<Node>& node) {
    node->Get<Button>()->OnClick(*node, [this] { ++clicks_; });
    return node->Get<Button>();
  }

  static Routine Tick(int* count) {
    // The count rises each time the routine is resumed, not when it starts, so it stays at zero if
    // the owner dies first.
    for (;; ++*count) co_await NextFrame();
  }

  int clicks_ = 0;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenReleasedOnItWithInputOn) {
  const auto button = CountClicks(Show("<Button name='b' size='200' scale='2'><TouchArea/></Button>"));
  Time::SetScale(0);
  // Scaled by 2, the button reaches 200 from its centre, so 195 hits it only if the scale is
  // counted. The press must show although time stands still.
  Pointer::DragTo(ScreenPoint(195, 0), ScreenPoint(195, 0), 10);
  EXPECT_LT(button->GetNode().LocalScale().x, 2);
  Pointer::Release();
  EXPECT_EQ(clicks_, 1);

  // Three presses that must not click: one released off the button, one interrupted by switching
  // input off, and one on a button that is not interactable.
  Pointer::DragTo(ScreenPoint(0, 0), ScreenPoint(400, 0), 3);
  Pointer::Release();
  Pointer::DragTo(ScreenPoint(0, 0), ScreenPoint(0, 0), 0);
  EventSystem::SetEnabled(false);
  Step();
  EventSystem::SetEnabled(true);
  Pointer::Release();
  button->SetInteractable(false);
  Pointer::Tap(ScreenPoint(0, 0));
  Wait(0.3f);

  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(button->GetNode().LocalScale().x, 2);
}

TEST_F(ControlsTest, WindowMayDestroyItselfInItsOwnHandler) {
  const auto window =
      Show("<Node name='w'><Button name='close' size='200'><TouchArea/></Button><Text name='t'/></Node>");
  const Ref<Text> text = window->Find<Text>("t");
  constexpr Topic<> kTopic{"test.late"};
  int afterwards = 0;
  window->Find<Button>("close")->OnClick(*window, [&] {
    // The tween, the routine and the subscription all belong to the window, so destroying it right
    // afterwards must keep them from ever raising the count.
    Tween::Scale(window, 2, 0.1f).OnComplete(*window, [&] { ++afterwards; });
    StartRoutine(*window, Tick(&afterwards));
    Bus::Subscribe(*window, kTopic, [&] { ++afterwards; });
    window->Destroy();
    // The text went with the window but stays usable until the handler returns.
    text->SetText("still here");
    ++clicks_;
  });
  Pointer::Tap(ScreenPoint(0, 0));
  Bus::Publish(kTopic);
  Wait(0.3f);

  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(afterwards, 0);
}

TEST_F(ControlsTest, ListScrollsCoastsSpringsBackAndHandsSidewaysDragsOn) {
  const auto outer = Show(R"(
    <ScrollRect name="outer" size="600" content="pages" horizontal="true" vertical="false">
      <Node name="pages" size="1800 600">
        <ScrollRect name="list" size="600" content="rows">
          <Button name="rows" anchor="fill-top" pivot="top" size="0 2000" pressedScale="1"><TouchArea/></Button>
        </ScrollRect>
      </Node>
    </ScrollRect>)");
  const auto rows = outer->FindDeep("rows");
  const auto scrolled = [&] { return rows->Rect().AnchoredPosition().y; };
  CountClicks(rows);

  Pointer::DragTo(ScreenPoint(0, 0), ScreenPoint(0, -200), 5);
  // The list is already at its top, so pulling it down meets resistance: 200 units of drag move it
  // by less than 150.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
  Pointer::Release(30);
  Wait(1);
  EXPECT_EQ(scrolled(), 0);

  Pointer::DragTo(ScreenPoint(0, -100), ScreenPoint(0, 200), 5);
  Pointer::Release();
  Wait(5);
  // The drag itself covers 300, so more than 600 shows that the list coasted on. The end is at
  // 2000 - 600 = 1400.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(600), testing::Le(1400)));

  outer->FindDeep<ScrollRect>("list")->SetVerticalNormalizedPosition(0);
  InputFeed::Scroll({0, 1});
  Step();
  // From the bottom at 1400, one notch of the wheel goes back 140.
  EXPECT_FLOAT_EQ(scrolled(), 1260);

  // A mostly sideways drag goes to the outer list. The inner one ignores even its 20 units of
  // upward movement.
  Pointer::DragTo(ScreenPoint(0, 0), ScreenPoint(100, 20), 4);
  EXPECT_NEAR(outer->Find("pages")->LocalPosition().x, 100, 0.01f);
  EXPECT_FLOAT_EQ(scrolled(), 1260);
  Pointer::Release();
  // The rows are one large button, so a drag that was taken for a click would have been counted
  // here.
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ControlsTest, GroupedTogglesKeepExactlyOneOn) {
  const auto tabs = Show(R"(
    <Node name="tabs">
      <Toggle name="a" size="100" pos="-100 0" isOn="true" group="tabs" whenOn="lit"><TouchArea/><Node name="lit"/></Toggle>
      <Toggle name="b" size="100" pos="100 0" group="tabs"><TouchArea/></Toggle>
    </Node>)");
  Pointer::Tap(ScreenPoint(100, 0));
  // The second tap must not switch the toggle off, since that would leave the group with none on.
  Pointer::Tap(ScreenPoint(100, 0));
  EXPECT_TRUE(tabs->Find<Toggle>("b")->IsOn());
  EXPECT_FALSE(tabs->Find("a/lit")->IsActive());
}

TEST_F(ControlsTest, SliderFollowsThePointer) {
  const auto slider = Show(R"(
    <Slider name="s" size="400 40" max="10" interactable="true" fill="fill"><TouchArea/><Image name="fill" anchor="fill"/></Slider>)");
  Pointer::DragTo(ScreenPoint(-150, 0), ScreenPoint(100, 300), 3);
  // The slider spans -200 to 200, so x 100 is three quarters along: 7.5 of 10, with a fill 300
  // wide. The pointer ending far above it makes no difference.
  EXPECT_NEAR(slider->Get<Slider>()->Value(), 7.5f, 0.01f);
  EXPECT_NEAR(slider->Find("fill")->Rect().Size().x, 300, 0.5f);
}

TEST_F(ControlsTest, InputFieldEditsByCharactersWithinItsLimit) {
  const auto node = Show(R"(
    <InputField name="f" size="400 80" label="text" placeholder="hint" characterLimit="4">
      <TouchArea/><Text name="hint" text="Name"/><Text name="text" anchor="fill"/>
    </InputField>)");
  std::string submitted;
  node->Get<InputField>()->editEnded.Add(*node, [&](const std::string& text) { submitted = text; });
  Pointer::Tap(ScreenPoint(0, 0));
  // The newline is skipped and the limit of 4 counts characters, not bytes, so Zoë李 fits and xyz
  // is dropped. Left and Backspace then remove the ë in front of the last character, which makes
  // room for the é.
  InputFeed::Type("Zoë\n李xyz");
  InputFeed::PressKey(Key::Left);
  InputFeed::PressKey(Key::Backspace);
  InputFeed::Type("é");
  InputFeed::PressKey(Key::Enter);
  // Enter has ended the editing, so this text goes nowhere.
  InputFeed::Type("ignored");
  Step(8);

  EXPECT_EQ(submitted, "Zoé李");
  EXPECT_EQ(node->Find<Text>("text")->GetText(), "Zoé李");
  EXPECT_FALSE(node->Find("hint")->IsActive());
}

// An emoji, which no font of the game draws, and a mark that draws nothing are not taken; the fallback font's
// characters are.
TEST_F(ControlsTest, InputFieldTakesOnlyWhatItsLabelDraws) {
  const auto node = Show(R"(
    <InputField name="f" size="400 80" label="text">
      <TouchArea/><Text name="text" anchor="fill"/>
    </InputField>)");
  Pointer::Tap(ScreenPoint(0, 0));
  InputFeed::Type("A\U0001F600\u200B\u00E9\u674E");
  Step(2);
  EXPECT_EQ(node->Get<InputField>()->GetText(), "A\u00E9\u674E");
  // Text set by code is filtered too, as the label shows.
  node->Get<InputField>()->SetText("B\U0001F389");
  EXPECT_EQ(node->Find<Text>("text")->GetText(), "B");
}

}  // namespace
}  // namespace Engine
