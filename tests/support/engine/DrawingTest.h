#pragma once

#include <ostream>

#include "engine/assets/Bitmap.h"
#include "support/engine/EngineTest.h"

namespace Engine {

/// For tests that look at pixels. It supplies two sprites of one world unit: "white", and "quarters" with red and
/// green above blue and white.
class DrawingTest : public EngineTest {
protected:
  static constexpr Pixel kBlack{0, 0, 0, 255};
  static constexpr Pixel kWhite{255, 255, 255, 255};
  static constexpr Pixel kRed{255, 0, 0, 255};
  static constexpr Pixel kGreen{0, 255, 0, 255};
  static constexpr Pixel kBlue{0, 0, 255, 255};

  void SetUp() override;

  /// Draws a frame for `At` to look at.
  void Capture();
  /// The pixel at a world point, for a camera of the usual size at the origin.
  Pixel At(float x, float y) const;

  Bitmap picture;
};

MATCHER_P(LooksLike, expected, "looks like " + testing::PrintToString(expected)) {
  constexpr int kTolerance = 4;
  const Pixel wanted = expected;
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                   std::abs(arg.a - wanted.a)}) <= kTolerance;
}

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace Engine
