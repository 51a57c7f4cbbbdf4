#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Bundle;

/// Opens a bundle for a routine. It is done in the frame after it was made, on any machine. Copies share the result.
///
///     const BundleRequest request(file);
///     co_await request;
///     if (request.Result()) …
class BundleRequest {
public:
  /// May throw, which fails the request.
  using Opener = std::function<std::shared_ptr<Bundle>()>;

  explicit BundleRequest(std::filesystem::path file);
  explicit BundleRequest(Opener open);

  bool IsDone() const;
  /// Null until it is done, and after a failure.
  std::shared_ptr<Bundle> Result() const;
  /// Empty unless it has failed.
  std::string Failure() const;

private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace Engine
