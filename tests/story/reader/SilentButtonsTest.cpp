#include <fmt/format.h>

#include "ReaderFixture.h"
#include "support/game/Sounds.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

using SilentButtonsTest = ReaderTest;

// Answering a call and folding the chapter list away name no sound of their own, so they make none.
TEST_F(SilentButtonsTest, AnsweringACallAndClosingTheChapterListMakeNoClick) {
  Open(kCall, 10, 10);
  Wait(3);
  ASSERT_EQ(Playing("sound_click"), 0);
  Run("tap PhoneView pickBtn");
  EXPECT_EQ(Playing("sound_click"), 0) << "answering";

  for (const char* button : {"maskBtn", "catalogueBtn"}) {
    UIManager::Instance().ShowWindow("CatalogueView", UILayer::Popup);
    Run("until window CatalogueView\nwait 1");
    ASSERT_EQ(Playing("sound_click"), 0);
    Run(fmt::format("tap CatalogueView {}", button));
    EXPECT_EQ(Playing("sound_click"), 0) << button;
    Run("until closed CatalogueView");
  }
}

}  // namespace
}  // namespace Drive
