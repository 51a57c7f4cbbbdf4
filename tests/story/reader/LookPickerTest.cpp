#include <cmath>

#include "ReaderFixture.h"
#include "core/config/ConfigManager.h"
#include "economy/pay/PayManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"

namespace Drive {
namespace {

using namespace Zorvik;

// Two hairstyles: the copper waves, free, and the midnight braid, which costs diamonds.
constexpr std::string_view kLooks = R"([
  {"paragraphId": 10, "number": 10, "role": 1, "dialguePos": 1, "optionType": 2, "position": 2, "sceneType": "999_0",
   "content": "How did you wear your hair?", "optionParams1": "1|20", "optionParams2": "3|30"},
  {"paragraphId": 20, "number": 10, "content": "The copper waves, then.", "sceneType": "999_0"},
  {"paragraphId": 30, "number": 10, "content": "The midnight braid, then.", "sceneType": "999_0"}
])";

constexpr float kLookApplied = 1.5f;
constexpr int kBraid = 1203;

class LookPickerTest : public ReaderTest {
protected:
  std::string ChoiceName() {
    return std::string(Reader().GetNode().FindDeep<Engine::Text>("curChoiceText")->GetText());
  }
  static std::string NameOf(int lookId) { return ConfigManager::Instance().GetAppearanceInfoData(lookId).name; }
  static int PriceOf(int lookId) {
    return static_cast<int>(std::nearbyint(ConfigManager::Instance().GetAppearanceInfoData(lookId).cost));
  }
};

TEST_F(LookPickerTest, TheLeftArrowGoesRoundFromTheFirstLookToTheLast) {
  Open(kLooks, 10, 10);
  SetWallet(PriceOf(kBraid), 0);
  Run("tap StoryView leftBtn");
  EXPECT_EQ(ChoiceName(), NameOf(kBraid));
  Run("tap StoryView leftBtn");
  EXPECT_NE(ChoiceName(), NameOf(kBraid)) << "and back to the first";
  Run("tap StoryView leftBtn\ntap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "30_10");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(PayManager::Instance().IsPayApprearance(std::to_string(kBraid)));
}

// The model area holds a single page: a swipe across it changes nothing, and the choice goes on.
TEST_F(LookPickerTest, ASwipeAcrossTheModelAreaKeepsTheChosenLook) {
  Open(kLooks, 10, 10);
  SetWallet(PriceOf(kBraid), 0);
  Run("tap StoryView rightBtn");
  const Vec2 centre = Canvas::LocalToScreen(*Reader().GetNode().FindDeep("roleScroll"));
  for (const float across : {-300.0f, 300.0f}) {
    Game().Drag(centre, centre + Vec2(across, 0));
    Wait(0.5f);
    EXPECT_EQ(ChoiceName(), NameOf(kBraid)) << across;
  }
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "30_10");
}

}  // namespace
}  // namespace Drive
