/*
 * Holds the device level for the board's effects, measured at each `Setup` until `SetDeviceLevel`
 * overrides it, and passes the distortion limits on to the distort manager.
 */
#include "match3/board/EliminateSetup.h"

#include "core/app/GameDriver.h"
#include "core/device/DevicePerformanceUtil.h"
#include "engine/base/Log.h"
#include "match3/props/effects/DistortEffectManager.h"

namespace Zorvik::Match3Core {

void EliminateSetup::Setup() {
  if (!hasSetBySelf_) deviceLevel_ = DevicePerformanceUtil::GetDevicePerformanceLevel();
  // Relies on the enum running from `SuperLow` up to `High`. A level outside that range is only
  // logged and stays in use.
  if (deviceLevel_ < DevicePerformanceLevel::SuperLow || deviceLevel_ > DevicePerformanceLevel::High) {
    Log::Error("EliminateSetup error! 尚未定义的设备质量类型：{}", deviceLevel_);
  }
}

void EliminateSetup::SetDeviceLevel(DevicePerformanceLevel level) {
  deviceLevel_ = level;
  hasSetBySelf_ = true;
  GameDriver::Instance().deviceLevel = level;
  // Matched by name: a level without a `QualityLevel` of the same name leaves the quality settings
  // untouched.
  if (const auto preset = ParseEnum<QualityLevel>(EnumName(level))) DevicePerformanceUtil::SetQualitySettings(*preset);
}

void EliminateSetup::SetMaxDistortCount(int count) {
  DistortEffectManager::Instance().SetMaxDistortCount(count);
}

void EliminateSetup::SetDistortQuality(int quality) {
  DistortEffectManager::Instance().SetQuality(quality);
}

}  // namespace Zorvik::Match3Core
