#include <memory>

#include "CastFixture.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/GarderobeView.h"
#include "characters/wardrobe/ShowItemInfo.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Backdrop looks of the table's own form; the shipped wardrobe has none.
constexpr int kHarbour = 1901, kGarden = 1902, kLost = 1903;
constexpr int kBackground = ToInt(ApprearancePos::Background);

class WardrobeBackdropTest : public CastTest {
protected:
  void SetUp() override {
    CastTest::SetUp();
    AddBackdrop(kHarbour, "bg_hall");
    AddBackdrop(kGarden, "bg_loading");
    AddBackdrop(kLost, "backdrop_missing");
    GameDriver::Instance().GotoGarderobe(EnterType::HALL);
    Game().Until([] { return UI::UIManager::Instance().IsShowWindow("GarderobeView"); }, "the wardrobe");
    Wait(1);
    view_ = UI::UIManager::Instance().GetWindow("GarderobeView").As<GarderobeView>();
    ASSERT_TRUE(view_);
  }
  // The rows are the test's; the pictures are two of the game's own backdrops.
  static void AddBackdrop(int id, std::string_view picture) {
    ConfigManager::Instance().appearanceInfoDic[id] = {
        .id = id, .name = "Backdrop", .position = kBackground, .combine = std::string(picture)};
  }
  /// A card of that look in the wardrobe's list, chosen as a tap on it would.
  void Choose(int id) {
    const AppearanceInfoData row = ConfigManager::Instance().GetAppearanceInfoData(id);
    const Ref<Node> list = view_->GetNode().FindDeep("showAppearanceArea");
    cards_.push_back(std::make_unique<ShowItemInfo>(list->Find("showItemsInfo"), list->Find("Viewport/Content"), row,
                                                    GarderobeManager::Instance().curRoleName));
    cards_.back()->OnItemClick(row);
    Step();
  }
  std::shared_ptr<Texture> Shown() const { return view_->GetNode().FindDeep<RawImage>("Bg")->GetTexture(); }

  Ref<GarderobeView> view_;
  std::vector<std::unique_ptr<ShowItemInfo>> cards_;
};

TEST_F(WardrobeBackdropTest, ChoosingABackdropShowsItsPictureAndLeavesTheLookAsItIs) {
  const Look worn = GarderobeManager::Instance().curRoleObj->Item()->m_apprearanceDic;
  Choose(kHarbour);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->Name(), "bg_hall");
  EXPECT_EQ(GarderobeManager::Instance().curRoleObj->Item()->m_apprearanceDic, worn);

  // The next backdrop takes its place; one whose picture is missing leaves none behind.
  Choose(kGarden);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->Name(), "bg_loading");
  Choose(kLost);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Diagnostics::Missing().back(), "Data backdrop_missing");
  Game().AcceptMissing();
}

}  // namespace
}  // namespace Zorvik
