/*
 * Checks that graphics and system memory choose the performance level together, the weaker one
 * deciding.
 */
#include <gtest/gtest.h>

#include "core/device/DevicePerformanceUtil.h"

namespace Zorvik {
namespace {

TEST(DevicePerformanceTest, BothMemoriesDecideTheLevel) {
  using enum DevicePerformanceLevel;
  struct Case {
    int graphicsMb;
    int systemMb;
    DevicePerformanceLevel level;
  };
  for (const auto& [graphicsMb, systemMb, level] : {
           // With 2000 and 3500 MB the level is High; 1999 MB of graphics memory lowers it to Mid
           // even beside 8192, and 999 to Low.
           Case{2048, 3000, Mid},
           {2048, 1400, Low},
           {1024, 1500, Mid},
           {999, 4096, Low},
           {2000, 3500, High},
           {1999, 8192, Mid},
           {1000, 1499, Low},
       }) {
    EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(graphicsMb, systemMb), level)
        << graphicsMb << " MB and " << systemMb << " MB";
  }
}

}  // namespace
}  // namespace Zorvik
