#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Clip;

/// What `ClipPlayer` and `Animator` share: one clip at a time, on this node and those under it.
///
/// A clip shows its first frame as soon as it is played. Disabling the component pauses the clip; switching the node
/// off stops it. A loop that is stopped or replaced is undone, and a single play jumps to its last frame.
class ClipRunner : public Component {
public:
  /// False once a single play has ended.
  bool IsPlaying() const;
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  void Stop();

  /// The handler gets the name of each `<event>` that is passed.
  template <class Handler>
  Subscription OnEvent(Owner owner, Handler handler) {
    return events_.Add(std::move(owner), std::move(handler));
  }

  void Describe(Fields& fields) override;

protected:
  void Run(std::shared_ptr<const Clip> clip, float clipSpeed = 1);
  void AdvanceOneFrame();
  /// Null when stopped. A single play stays after its end.
  const Clip* CurrentClip() const;
  /// Whether the current clip has reached its end at least once.
  bool HasCompleted() const;
  /// What the template names to be played whenever the node is switched on.
  const std::string& StartName() const { return start_; }
  /// Reports at once what a clip would not find when it is played.
  void Check(const Clip& clip);

  void OnDisable() override;

private:
  struct Playback;

  std::shared_ptr<Playback> playback_;
  Signal<std::string> events_;
  std::string start_;
  float speed_ = 1;
  std::optional<bool> unscaledTime_;
};

/// This frame's length for an animation on `node`. Unless told otherwise, the interface ignores the time scale.
float AnimationDelta(const Node& node, std::optional<bool> unscaledTime);

}  // namespace Engine
