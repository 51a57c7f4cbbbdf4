#include "level/flight/FlightPaths.h"

#include "support/engine/EngineTest.h"

namespace Zorvik {
namespace {

using Engine::IsNear;
using testing::ElementsAre;

TEST(FlightPathsTest, TheBonusFlightBendsAcrossItsWayAndEndsOnItsCell) {
  const Vec3 origin{0, 6, 0};
  const Vec3 destination{0, -3, 0};
  EXPECT_THAT(FlightPaths::BonusHandles(origin, destination),
              ElementsAre(IsNear(Vec3(-1.92f, 0, 0)), IsNear(Vec3(1.86f, 0, 0))));
  const std::vector<Vec3> points = FlightPaths::Bonus(origin, destination, 30);
  ASSERT_EQ(points.size(), 31u);
  EXPECT_THAT(points.front(), IsNear(origin));
  EXPECT_THAT(points.back(), IsNear(destination));
}

TEST(FlightPathsTest, TheGiftFlightBowsToTheChosenSide) {
  const Vec3 origin{0, 0, 0};
  const Vec3 destination{4, 0, 0};
  const std::vector<Vec3> left = FlightPaths::Gift(origin, destination, true, 0.5f, 0.2f);
  const std::vector<Vec3> right = FlightPaths::Gift(origin, destination, false, 0.5f, 0.2f);
  ASSERT_EQ(left.size(), 21u);
  EXPECT_THAT(left.back(), IsNear(destination));
  // The handle stands 2 off the line, a fifth of the way along; the curve's middle is half as far off.
  EXPECT_THAT(left[10], IsNear(Vec3(1.4f, 1, 0)));
  EXPECT_THAT(right[10], IsNear(Vec3(1.4f, -1, 0)));
}

}  // namespace
}  // namespace Zorvik
