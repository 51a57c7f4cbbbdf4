#include "engine/platform/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/FrameTrace.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kDefaultFrameRate = 60;
/// The game goes on unseen, so that its timers and its music stay in step.
constexpr int kMinimizedFrameRate = 15;
constexpr const char* kIconSprite = "app_icon";

int targetFrameRate = kDefaultFrameRate;
bool isQuitting = false;

/// glibc raises the size from which it maps a block of its own to the largest such block freed, so that once a
/// picture has been decoded and sent to the GPU, those that follow stay in the heap after they are freed and the
/// process only grows. A fixed size gives large blocks back to the system as they are freed.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kMappedBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
#endif
}

void ResetPlatform() {
  Device::Reset(false);
  targetFrameRate = kDefaultFrameRate;
  isQuitting = false;
}

const World::Hook kResetHook(Stage::ShutDown, &ResetPlatform);

/// A start that cannot go on says why where a player launching from an icon looks too, and not only on stderr.
template <typename StartStep>
auto ToldOnTheDesktop(const LaunchOptions& options, StartStep step) {
  try {
    return step();
  } catch (const Error& error) {
    if (options.isOnDesktop) Window::ShowFailure(error.what());
    throw;
  }
}

/// Before a window opens or a file is touched. What it warns of is kept for the log file.
FolderLock LockDataFolder(const LaunchOptions& options, std::optional<FolderLock> heldFolder) {
  Log::SetEnabled(true);
  Log::KeepUntilHeard();
  if (heldFolder) return *std::move(heldFolder);
  return ToldOnTheDesktop(options, [&] {
    return FolderLock(options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder);
  });
}

}  // namespace

Application::Application(const LaunchOptions& options, std::optional<FolderLock> heldFolder)
    : folderLock_(LockDataFolder(options, std::move(heldFolder))) {
  ReturnLargeBlocks();
  Screen::SetPixelSize(options.pixelSize);
  if (options.isOnDesktop) window_ = std::make_unique<Window>();
  ToldOnTheDesktop(options, [&] { Files::SetDataFolder(options.dataFolder); });
  Files::CreateFolder(Files::DataFolder());
  Random::Seed(options.seed ? *options.seed : Random::FreshSeed());
  if (!options.firstScene.empty()) {
    if (!Assets::Has(Template::kAssetKind, options.firstScene)) {
      throw Error("The game's content is missing from {}", Resources::ContentRoot().string());
    }
    Scenes::Load(options.firstScene);
  }
  Device::Reset(options.isOnDesktop);
  if (options.isOnDesktop) Mixer::Open();
}

// The world goes first: it saves as it ends, and its textures need the window's context.
Application::~Application() {
  World::ShutDown();
  Mixer::Close();
}

void Application::Run() {
  FramePacer pacer;
  bool hasIcon = false;
  while (!isQuitting && !window_->IsCloseRequested()) {
    const float seconds = pacer.NextFrame(window_->IsMinimized() ? kMinimizedFrameRate : targetFrameRate);
    window_->PollEvents();
    Step(seconds);
    if (!window_->IsMinimized()) Guarded(Graphics::DrawFrame);
    if (!hasIcon) hasIcon = window_->SetIcon(kIconSprite);
  }
}

void Application::Step(float seconds) {
  FrameTrace::NextFrame();
  const FrameTrace::Span span("update");
  Clock::Advance(seconds);
  World::Step(seconds);
}

void Application::Quit() {
  isQuitting = true;
}

bool Application::IsQuitting() {
  return isQuitting;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate() {
  return targetFrameRate;
}

void Application::SetVSync(bool on) {
  Graphics::SetVSync(on);
}

std::string_view Application::Version() {
  return ZORVIK_VERSION;
}

}  // namespace Engine
