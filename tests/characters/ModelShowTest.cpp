/*
 * Drives the model viewer through its own buttons and text field, then compares the models it
 * shows with the role's look and the saved one. The fixture opens the window on top of the base
 * set-up and waits before a test begins, so the bodies read a view that has already built its
 * models. Confirming a page passes the chosen look to the role, the save and the next page's
 * models. The last test uses another fixture and reaches the same window from the debug panel.
 */
#include "CastFixture.h"
#include "characters/ModelShowManager.h"
#include "characters/ModelShowView.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "engine/platform/DebugOptions.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

class ModelShowTest : public CastTest {
protected:
  void SetUp() override {
    CastTest::SetUp();
    view_ = UI::UIManager::Instance().ShowWindow<ModelShowView>("ModelShowView");
    Wait(1.6f);
  }
  // Fills the field directly and taps the button, so the text goes through the view's own parsing;
  // the wait gives the view time to swap its models.
  void Command(std::string_view text) {
    view_->GetNode().FindDeep<InputField>("gmText")->SetText(text);
    Run("tap ModelShowView gmBtn");
    Wait(0.2f);
  }
  // Looks at the first model and gives 0 for an empty view, so a missing model fails the
  // comparison instead of reading the front of an empty list.
  int ShownRole() const { return view_->ShownModels().empty() ? 0 : view_->ShownModels().front()->roleId; }

  Ref<ModelShowView> view_;
};

TEST_F(ModelShowTest, ListsTheLooksOfTheTable) {
  const auto looks = ModelShowManager::Instance().GetRoleUseAppreaceData();
  EXPECT_EQ(looks.size(), ConfigManager::Instance().roleModDict.size());
  EXPECT_EQ(looks.ValueOr(kMira).ValueOr(ApprearancePos::Hair), (std::vector<int>{1, 2, 3, 4, 5}));
  // 9 matches the clothes page further down, the longest of the three lists beside 4 skins and 5
  // hairs. An unknown role counts as 0.
  EXPECT_EQ(ModelShowManager::Instance().GetUseNum(kMira), 9);
  EXPECT_EQ(ModelShowManager::Instance().GetUseNum(4242), 0);
}

TEST_F(ModelShowTest, ShowsOneModelForEveryLookAndSwitchesRolesByCommand) {
  ASSERT_EQ(view_->ShownModels().size(), 4u) << "the heroine's four skins";
  EXPECT_EQ(view_->CurrentPosition(), ApprearancePos::Skin);
  Shot("viewer_skin");

  // None of these may switch the role: no leading #, no number after it, an id that brings up no
  // role, and no text.
  for (const std::string_view ignored : {"11", "#x", "#99", ""}) {
    Command(ignored);
    EXPECT_EQ(ShownRole(), kMira) << ignored;
  }
  Command("#11");
  EXPECT_EQ(ShownRole(), kTomas);
  EXPECT_EQ(view_->ShownModels().size(), 1u);
}

TEST_F(ModelShowTest, ConfirmingAPageDressesTheRoleAndMovesOnUntilTheClothes) {
  // Pages count from 0 and skins from 1, so one step right is page 1 and confirming it gives skin
  // 2.
  Run("tap ModelShowView rightBtn");
  Wait(0.5f);
  EXPECT_EQ(view_->CurrentPage(), 1);
  Run("tap ModelShowView apprearanceSureBtn");
  Wait(1.5f);
  EXPECT_EQ(Role(kMira).m_apprearanceDic.ValueOr(ApprearancePos::Skin), 2);
  EXPECT_EQ(SavedLook(kMira).ValueOr(ApprearancePos::Skin), 2);
  EXPECT_EQ(view_->CurrentPosition(), ApprearancePos::Hair);
  for (const Ref<RoleItem>& model : view_->ShownModels()) {
    EXPECT_EQ(model->m_apprearanceDic.ValueOr(ApprearancePos::Skin), 2) << "every spare takes the new skin";
  }
  Shot("viewer_hair");

  Run("tap ModelShowView apprearanceSureBtn");
  Wait(1.5f);
  EXPECT_EQ(view_->CurrentPosition(), ApprearancePos::Cloth);
  EXPECT_EQ(view_->ShownModels().size(), 9u);
  // The clothes are the last position: confirming here keeps the view on them and brings up the
  // dialogue object instead.
  Run("tap ModelShowView apprearanceSureBtn");
  Wait(2);
  EXPECT_EQ(view_->CurrentPosition(), ApprearancePos::Cloth) << "never past the clothes";
  EXPECT_TRUE(view_->GetNode().FindDeep("dialogueNoRoleObj")->IsActive());
  Shot("viewer_done");
}

TEST_F(ModelShowTest, InDebugModeDoublePressesBringBackTheHiddenControlsAndSwitchTestMode) {
  GameDriver& driver = GameDriver::Instance();
  driver.DebugMode = true;
  // The driver is a shared instance and the presses below flip this value, so it is kept to be put
  // back at the end.
  const bool testMode = driver.TestMode;
  const Vec2 empty = Vec2(Screen::PixelSize()) * Vec2(0.1f, 0.3f);
  // The step between press and release lets a frame see the contact down. The 0.15 s pause stays
  // under the 0.2 s limit, so two calls in a row make a double press.
  const auto press = [&](InputFeed::Contact contact) {
    InputFeed::Press(empty, contact);
    Step();
    InputFeed::Release(contact);
    Wait(0.15f);
  };
  const Ref<Node> pickBtn = view_->GetNode().FindDeep("pickBtn");

  Run("tap ModelShowView pickBtn");
  Wait(3.1f);
  ASSERT_FALSE(pickBtn->IsActive()) << "the bottom area hides itself";
  press(InputFeed::kMouse);
  press(InputFeed::kMouse);
  EXPECT_TRUE(pickBtn->IsActive());

  // Finger 1 stays down through the loop, which makes contact 2 the second finger.
  InputFeed::Press(empty, 1);
  Step();
  // The first press has no partner, the second pairs with it and the third with the second:
  // starting from false, the mode reads false, true, false.
  for (const bool expected : {testMode, !testMode, testMode}) {
    press(2);
    EXPECT_EQ(driver.TestMode, expected) << "a second finger, pressed again within 0.2 s, switches it";
  }
  InputFeed::Release(1);
  Step();
  driver.DebugMode = false;
  driver.TestMode = testMode;
}

/// The game as a returning player finds it: the hall, and no book loaded.
using DebugPanelTest = Drive::GameTest;

TEST_F(DebugPanelTest, OpensTheModelViewer) {
  Run("hall");
  DebugOptions::Show();
  Step();
  Node* row = World::Root().FindDeep("DebugOptions")->TryFindDeep("ModelShowView");
  ASSERT_TRUE(row);
  Game().Tap(Canvas::LocalToScreen(*row));
  Wait(0.5f);
  // Looks the window up without showing it, so the tap on the row must have opened it.
  const auto view = UI::UIManager::Instance().FindWindow<ModelShowView>("ModelShowView");
  ASSERT_TRUE(view);
  Wait(1.6f);
  EXPECT_EQ(view->ShownModels().size(), 4u) << "the heroine's four skins, with no book loaded before";
}

}  // namespace
}  // namespace Zorvik
