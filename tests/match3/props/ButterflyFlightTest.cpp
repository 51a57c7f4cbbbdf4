#include <gmock/gmock.h>

#include "match3/board/MatchGlobalConfig.h"
#include "match3/props/butterfly/FlightPath.h"
#include "match3/props/butterfly/PlaneFlyComponent.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using FlightPath::Heading;

TEST(ButterflyFlightTest, ATargetNearlyStraightAheadTakesAStraightOpening) {
  struct Case {
    GridPosition way;
    Heading heading;
  };
  const Case cases[] = {
      {{0, 0}, Heading::topRight},     {{1, 1}, Heading::top},          {{3, -1}, Heading::top},
      {{1, 2}, Heading::right},        {{-1, -3}, Heading::left},       {{-2, 1}, Heading::bottom},
      {{2, 2}, Heading::topRight},     {{-2, 2}, Heading::bottomRight}, {{0, 2}, Heading::right},
      {{-2, -2}, Heading::bottomLeft}, {{2, -2}, Heading::topLeft},
  };
  for (const Case& target : cases) {
    EXPECT_EQ(FlightPath::HeadingOf(target.way), target.heading) << target.way.row << "," << target.way.column;
  }
}

TEST(ButterflyFlightTest, AShortFlightNeverRisesAndSinksAsItLands) {
  const std::vector<Vec3> points = FlightPath::Points({2, 3}, {{0, 1}}, {2.5f, 4.5f}, 0.4f);
  EXPECT_THAT(points, testing::ElementsAre(Vec3(2, 4, 0), Vec3(2.5f, 4.5f, -0.1f)));
}

// The opening ends at (1, 2), 4 short of the target and turned 33.7 degrees to the left of it, seen from its last
// point but one: the bend lies half way on and to the left, by a share of the way that grows with that angle.
TEST(ButterflyFlightTest, AFarTargetBendsTheWayAndPeaksHalfWay) {
  const std::vector<Vec3> points = FlightPath::Points({0, 0}, {{0, 1}, {1, 2}}, {5, 2}, 0.4f);
  ASSERT_EQ(points.size(), 4u);
  const float bend = 4 * 0.5f * glm::degrees(std::atan2(4.0f, 6.0f)) / 180;
  const Vec3 expected[] = {{0, 1, 0}, {1, 2, 0.2f}, {3, 2 + bend, 0.4f}, {5, 2, -0.1f}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-4f);
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-4f);
    EXPECT_NEAR(points[i].z, expected[i].z, 1e-4f);
  }
}

class ButterflyShadowTest : public LevelTest {};

// On the ground, half way up, at the top and above it.
TEST_F(ButterflyShadowTest, TheShadowFallsAwayShrinksAndFadesWithHeight) {
  Start(NineByNine({}));
  const MatchGlobalConfig& tuning = Tuning();
  const float top = tuning.butterflyMaxFlyHeight;
  struct Case {
    float height, offsetY, size, alpha;
  };
  const Case ground{0.01f, 0, 1, tuning.butterflyMaxShadowAlpha};
  const Case full{top, -tuning.butterflyMaxFlyOffsetY, tuning.butterflyMinShadowSize, tuning.butterflyMinShadowAlpha};
  const Case cases[] = {ground,
                        {top / 2, full.offsetY / 2, (1 + full.size) / 2, (ground.alpha + full.alpha) / 2},
                        full,
                        {2 * top, full.offsetY, full.size, full.alpha}};
  for (const Case& at : cases) {
    SCOPED_TRACE(at.height);
    EXPECT_NEAR(PlaneFlyComponent::CalculateOffsetY(at.height), at.offsetY, 1e-5f);
    EXPECT_NEAR(PlaneFlyComponent::CalculateShadowSize(at.height), at.size, 1e-5f);
    EXPECT_NEAR(PlaneFlyComponent::CalculateShadowAlpha(at.height), at.alpha, 1e-5f);
  }
}

}  // namespace
}  // namespace Zorvik
