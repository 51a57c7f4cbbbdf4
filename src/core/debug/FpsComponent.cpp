/*
 * Measures the frame rate and draws it with the memory use over the game. `Update` counts in every
 * frame, but drawing needs debug mode and `IsVideoUsePackage` to be off.
 */
#include "core/debug/FpsComponent.h"

#include <cstdlib>

#include "core/app/GameDriver.h"
#include "engine/platform/Device.h"
#include "engine/platform/OverlayText.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"

namespace Zorvik {
namespace {

const RegisterComponent<FpsComponent> kRegistration("FpsComponent");

constexpr int kLowestGoodRate = 30;
constexpr float kMemoryStepMb = 5;
constexpr float kFontSize = 35;
constexpr Vec2 kMemoryPosition{0, 50};
constexpr Color kBadColor = Color::Hex(0xFF0000);
constexpr Color kGoodColor = Color::Hex(0x00FF00);

float Megabytes(std::int64_t bytes) {
  return static_cast<float>(bytes) / 1024 / 1024;
}

}  // namespace

void FpsComponent::Update() {
  ++frames_;
  elapseTime_ += Time::Delta();
  if (elapseTime_ >= 1) {
    // An average over the time really elapsed, cut to a whole number: 90 frames in 1.5 seconds
    // give 60.
    fps_ = static_cast<int>(static_cast<float>(frames_) / elapseTime_);
    frames_ = 0;
    elapseTime_ = 0;
  }
  if (GameDriver::Instance().DebugMode && !EliminateManager::IsVideoUsePackage) Draw();
}

void FpsComponent::Draw() {
  const Device::MemoryUse use = Device::CurrentMemoryUse();
  // The shown figure moves only when use has changed by more than 5 MB either way, which keeps
  // small changes from making it flicker.
  if (Megabytes(std::abs(use.allocated - memory_)) > kMemoryStepMb) memory_ = use.allocated;
  // Exactly 30 still counts as good.
  const Color color = fps_ < kLowestGoodRate ? kBadColor : kGoodColor;
  OverlayText::Draw(fmt::format("FPS: {}", fps_), Vec2(0), kFontSize, color);
  OverlayText::Draw(fmt::format("已占用内存: {}MB\r\n总内存: {}MB\r\n空闲内存{}MB", Megabytes(memory_),
                                Megabytes(use.reserved), Megabytes(use.Unused())),
                    kMemoryPosition, kFontSize, color);
}

}  // namespace Zorvik
