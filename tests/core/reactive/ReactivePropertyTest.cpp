/*
 * Checks when subscribers of a ReactiveProperty are called, and that both ways of ending a
 * subscription work.
 */
#include "core/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>

namespace Zorvik {
namespace {

TEST(ReactivePropertyTest, SubscribersHearOnlyChangesUntilTheyEnd) {
  ReactiveProperty<int> stars(1);
  Engine::Scope window;
  std::vector<int> heard;
  const auto hear = [&](int old, int now) { heard.push_back(old * 100 + now * 10 + stars.Value()); };
  stars.Subscribe(window, hear);
  auto second = stars.Subscribe(window, hear, true);
  stars.SetValue(1);
  stars.SetValue(2);
  second.Dispose();
  stars.SetValue(3);
  window.Reset();
  stars.SetValue(4);
  // 111 is the immediate call asked for with true; 122 reaches both subscribers, 233 only the
  // first. The last digit shows that the new value is stored before they are called.
  EXPECT_THAT(heard, testing::ElementsAre(111, 122, 122, 233));
}

}  // namespace
}  // namespace Zorvik
