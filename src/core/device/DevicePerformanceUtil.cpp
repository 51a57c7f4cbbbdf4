/*
 * Ranks the device by its graphics and system memory, and holds one shared set of render settings.
 * The rank goes into the `GameDriver`, where `RTexture` reads it to choose a sprite bundle. The
 * settings are a separate state: `SetQualitySettings` overwrites them whole, and the rank plays no
 * part in that.
 */
#include "core/device/DevicePerformanceUtil.h"

#include "core/app/GameDriver.h"
#include "core/singleton/Singleton.h"
#include "engine/platform/Device.h"

namespace Zorvik::DevicePerformanceUtil {
namespace {

constexpr int kHighGraphicsMb = 2000;
constexpr int kHighSystemMb = 3500;
constexpr int kMidGraphicsMb = 1000;
constexpr int kMidSystemMb = 1500;

struct Quality final : Singleton<Quality> {
  QualitySettings settings;
};

}  // namespace

DevicePerformanceLevel GetDevicePerformanceLevel() {
  return GetDevicePerformanceLevel(Device::GraphicsMemoryMb(), Device::SystemMemoryMb());
}

DevicePerformanceLevel GetDevicePerformanceLevel(int graphicsMemoryMb, int systemMemoryMb) {
  // Both memories must reach the bar, so the weaker one decides: 4000 MB of graphics with 3000 MB
  // of system memory misses `High` and gives `Mid`.
  if (graphicsMemoryMb >= kHighGraphicsMb && systemMemoryMb >= kHighSystemMb) return DevicePerformanceLevel::High;
  if (graphicsMemoryMb >= kMidGraphicsMb && systemMemoryMb >= kMidSystemMb) return DevicePerformanceLevel::Mid;
  return DevicePerformanceLevel::Low;
}

void ModifySettingsBasedOnPerformance() {
  GameDriver::Instance().deviceLevel = GetDevicePerformanceLevel();
}

void SetQualitySettings(QualityLevel qualityLevel) {
  QualitySettings& settings = Quality::Instance().settings;
  switch (qualityLevel) {
    // The values follow the order of the fields in `QualitySettings`. Swapping two of its flags
    // there would still compile, and change every row here.
    case QualityLevel::Low: settings = {2, 0, false, false, false, ShadowQuality::Disable}; break;
    case QualityLevel::Mid: settings = {4, 2, false, true, true, ShadowQuality::HardOnly}; break;
    case QualityLevel::High: settings = {4, 8, true, true, true, ShadowQuality::All}; break;
  }
}

const QualitySettings& CurrentQualitySettings() {
  return Quality::Instance().settings;
}

}  // namespace Zorvik::DevicePerformanceUtil
