#pragma once

#include "core/device/DevicePerformanceLevel.h"
#include "core/singleton/Singleton.h"

namespace Zorvik::Match3Core {

/// The device level that the board's effects adapt to: the measured one, unless the debug entry has set another.
class EliminateSetup final : public Singleton<EliminateSetup> {
public:
  /// At every level start.
  void Setup();
  DevicePerformanceLevel GetDeviceLevel() const { return deviceLevel_; }
  /// Holds for the rest of the run.
  void SetDeviceLevel(DevicePerformanceLevel level);

  /// The most waves shown at once; 0 switches the distortion off.
  void SetMaxDistortCount(int count);
  /// From 0, the best, to 2.
  void SetDistortQuality(int quality);

private:
  DevicePerformanceLevel deviceLevel_ = DevicePerformanceLevel::SuperLow;
  bool hasSetBySelf_ = false;
};

}  // namespace Zorvik::Match3Core
