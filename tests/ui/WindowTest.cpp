/*
 * Checks how UIManager shows, closes, stacks and queues windows, using a bare window class whose
 * behaviour is chosen by its arguments. SetUp clears the windows of the running game and adds
 * templates A and B, so each test starts from an empty list. Closing a pop-up takes time, and
 * several tests act during that span, which makes their waits part of what they check.
 */
#include "core/app/GameDriver.h"
#include "core/resource/ResourcesAssetManager.h"
#include "drive/Roads.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

/// Takes how it shows from its arguments.
class PlainWindow final : public BaseWindow {
  void Init() override {}
  void InitParams(const std::vector<std::string>& args) override {
    // "pop" replaces the whole UiType, so it has to come before the two lines that set a single
    // field of it.
    if (std::ranges::count(args, "pop")) UiType = UIType::PopUp();
    if (std::ranges::count(args, "stack")) UiType.uiShowMode = UIShowMode::ReverseChange;
    if (std::ranges::count(args, "alone")) UiType.uiShowMode = UIShowMode::HideOther;
    IsResident = std::ranges::count(args, "resident") > 0;
  }
};

// Lets the PlainWindow tag in the templates below build this class.
const RegisterComponent<PlainWindow> kRegistration("PlainWindow");

class WindowTest : public Drive::GameTest {
protected:
  void SetUp() override {
    Drive::FinishLoading(Game());
    Windows().UnLoadAllWindow();
    for (const auto& bundle : Bundle::AllOpen()) {
      // The templates go only into bundles whose name ends with the interface template suffix.
      if (!bundle->Name().ends_with(ConstDefine::UITemplateBundle)) continue;
      for (const std::string name : {"A", "B"}) {
        const auto xml =
            fmt::format("<PlainWindow name='{}'><Canvas name='inner' sortingOrder='5'/></PlainWindow>", name);
        bundle->Add("Template", AssetSource::FromBytes(name, xml));
      }
    }
  }

  static UIManager& Windows() { return UIManager::Instance(); }
  static Ref<BaseWindow> Show(std::string_view name, const UIManager::Args& args = {}) {
    return Windows().ShowWindow(name, args);
  }
};

TEST_F(WindowTest, StepsAreAnnouncedInOrderAndOwnedWorkEndsWithTheShrink) {
  std::string journal;
  for (const std::string step : {"PreLoadComplete", "OnShow", "OnClsoe", "OnRelease", "OnHide"}) {
    const std::string topic = "A" + step;
    Bus::Subscribe(Owner::Run(), Topic<Ref<BaseWindow>>{topic}, [&journal, step] { journal += step + ' '; });
  }
  const auto window = Show("A", {"pop"});
  Show("A");
  Wait(0.3f);
  // The first timer runs out while the window is still shrinking and fires. The second would fire
  // at 0.4, after the window is gone, and must stay silent.
  window->AddTimer(0.1f, [&] { journal += "soon "; });
  window->AddTimer(0.4f, [&] { journal += "late "; });
  window->Close();
  // A second Close, like the second Show above, announces nothing, so each step stands once in the
  // journal.
  window->Close();
  EXPECT_TRUE(Windows().IsShowWindow("A"));
  Wait(0.5f);

  EXPECT_EQ(journal, "PreLoadComplete OnShow OnClsoe soon OnRelease OnHide ");
  EXPECT_FALSE(window);
  EXPECT_FALSE(Windows().SendWndMsg("A", UIMsgType::LevelPanel_HideSelf, 1.0f));
}

// The old window finishes closing after a new one has taken the name. Its end must remove only
// itself, not the entry that now belongs to the successor.
TEST_F(WindowTest, ClosingWindowLeavesItsSuccessorRegistered) {
  const auto old = Show("A", {"pop"});
  Windows().CloseWindow("A");
  const auto successor = Show("A");
  Wait(0.5f);
  EXPECT_FALSE(old);
  EXPECT_EQ(Windows().FindWindow("A"), successor);
  EXPECT_THAT(Windows().ShownWindows(), ElementsAre("A"));
}

TEST_F(WindowTest, ShownAgainWhileShrinkingItStaysAndKeepsItsOrder) {
  const auto window = Show("A", {"pop"});
  window->Close();
  Wait(0.1f);
  Show("A");
  // Long enough for the interrupted shrink to have run out, had it gone on.
  Wait(0.5f);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetNode().LocalScale().x, 1);
  // The inner canvas has 5 of its own on top of 300 from the window. Showing the window again must
  // not add the 300 once more.
  EXPECT_EQ(window->Find<Canvas>("inner")->SortingOrder(), 305);
}

TEST_F(WindowTest, StackQueueAndHideOtherModes) {
  const auto below = Show("A", {"stack", "resident"});
  Show("B", {"stack"});
  EXPECT_FALSE(below->IsVisible());
  Windows().CloseWindow("B");
  EXPECT_TRUE(below->IsVisible());
  EXPECT_TRUE(Windows().HaveVisibleWindowExceptParam("B"));

  Show("B", {"alone"});
  // HideOther ends even the resident window, while the stacked B only hid it.
  EXPECT_FALSE(below);
  Windows().UnLoadAllWindow();

  for (const char* name : {"A", "B", "A"}) Windows().AddUIShowQueue(name);
  Windows().ShowUIQueue();
  // Only the head of the queue is shown, and closing it brings up the next.
  EXPECT_THAT(Windows().ShownWindows(), ElementsAre("A"));
  Windows().CloseWindow("A");
  EXPECT_THAT(Windows().ShownWindows(), ElementsAre("B"));
}

TEST_F(WindowTest, MissingTemplateRegistersNothing) {
  EXPECT_FALSE(Show("NoSuchView"));
  EXPECT_FALSE(Windows().IsShowWindow("NoSuchView"));
  Game().AcceptMissing();
}

}  // namespace
}  // namespace Zorvik
