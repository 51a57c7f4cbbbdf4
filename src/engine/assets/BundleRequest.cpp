/*
 * Puts off opening a bundle until somebody asks about it in a later frame than the one in which
 * the request was made. Each query goes through `IsDone`, which runs the opener on the caller's
 * thread, once for all copies, as they share one state.
 */
#include "engine/assets/BundleRequest.h"

#include <utility>

#include "engine/assets/Bundle.h"
#include "engine/scene/Time.h"

namespace Engine {

struct BundleRequest::State {
  Opener open;
  std::int64_t startFrame = Time::FrameCount();
  std::shared_ptr<Bundle> bundle;
  std::string failure;
};

BundleRequest::BundleRequest(std::filesystem::path file)
    : BundleRequest(Opener([file = std::move(file)] { return Bundle::Open(file); })) {}

BundleRequest::BundleRequest(Opener open) : state_(std::make_shared<State>(State{std::move(open)})) {}

bool BundleRequest::IsDone() const {
  if (Time::FrameCount() == state_->startFrame) return false;
  try {
    // The opener is taken out before it is called, so one that throws is not tried again.
    if (state_->open) state_->bundle = std::exchange(state_->open, nullptr)();
  } catch (const std::exception& error) {
    state_->failure = error.what();
  }
  return true;
}

std::shared_ptr<Bundle> BundleRequest::Result() const {
  return IsDone() ? state_->bundle : nullptr;
}

std::string BundleRequest::Failure() const {
  return IsDone() ? state_->failure : std::string();
}

}  // namespace Engine
