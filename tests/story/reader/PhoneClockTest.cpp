#include <string>

#include "ReaderFixture.h"
#include "engine/ui/text/Text.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

// A message in the morning and one late at night, on the harbour.
constexpr std::string_view kChats = R"([
  {"paragraphId": 10, "number": 10, "role": 11, "sayEffect": 3, "content": "Morning!", "sceneType": "101_0"},
  {"paragraphId": 50, "number": 10, "role": 11, "sayEffect": 3, "content": "Still up?", "sceneType": "101_1"}
])";

struct TimeOfDay {
  int paragraph;
  int fromHour;
  int toHour;
};

class PhoneClockTest : public ReaderTest, public ::testing::WithParamInterface<TimeOfDay> {};

// The clock at the top of the chat tells the story's time of day: a morning hour by day, an evening one by night.
TEST_P(PhoneClockTest, TheChatsClockFollowsTheStorysTimeOfDay) {
  Open(kChats, GetParam().paragraph, 10);
  ASSERT_TRUE(IsShowing("PhoneView"));
  const Ref<BaseWindow> phone = UIManager::Instance().FindWindow("PhoneView");
  const std::string& clock = phone->FindDeep<Engine::Text>("clock")->GetText();
  const int hour = std::stoi(clock.substr(0, clock.find(':')));
  EXPECT_GE(hour, GetParam().fromHour) << clock;
  EXPECT_LT(hour, GetParam().toHour) << clock;
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, PhoneClockTest,
                         ::testing::Values(TimeOfDay{.paragraph = 10, .fromHour = 6, .toHour = 12},
                                           TimeOfDay{.paragraph = 50, .fromHour = 18, .toHour = 24}));

}  // namespace
}  // namespace Drive
