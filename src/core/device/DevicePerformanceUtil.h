#pragma once

#include "core/device/DevicePerformanceLevel.h"

namespace Zorvik {

ENGINE_ENUM(QualityLevel, Low, Mid, High);

enum class ShadowQuality { Disable, HardOnly, All };

/// What the game asks of a renderer. Ours draws flat, smooth-edged sprites and has no use for any of it.
struct QualitySettings {
  int pixelLightCount = 0;
  int antiAliasing = 0;
  bool softParticles = false;
  bool realtimeReflectionProbes = false;
  bool billboardsFaceCameraPosition = false;
  ShadowQuality shadows = ShadowQuality::Disable;
};

namespace DevicePerformanceUtil {

DevicePerformanceLevel GetDevicePerformanceLevel();
DevicePerformanceLevel GetDevicePerformanceLevel(int graphicsMemoryMb, int systemMemoryMb);
/// Stores the device's level in the driver.
void ModifySettingsBasedOnPerformance();

void SetQualitySettings(QualityLevel qualityLevel);
const QualitySettings& CurrentQualitySettings();

}  // namespace DevicePerformanceUtil
}  // namespace Zorvik
