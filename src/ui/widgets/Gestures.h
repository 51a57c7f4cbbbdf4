#pragma once

#include "ui/widgets/TouchCheck.h"

namespace Zorvik::UI {

/// A gesture on a pad, fed by its checker's touch topics or, with pointer input, by presses on the pad.
class PadGesture : public Object {
public:
  /// Stops listening.
  void Dispose() { input_.Reset(); }

  Signal<> onBegin;
  Signal<> onAction;
  Signal<> onEnd;
  Vec2 startTouchPos{0};

protected:
  PadGesture(TouchCheck& checker, Ref<Node> host, int fingerCount);

  virtual bool MayBeginByTouch() const { return true; }
  virtual void Begin() {}
  /// With two fingers their positions; with one, where it began and where it is. True when there is something to do.
  virtual bool Follow(Vec2 from, Vec2 to) = 0;

  Ref<Node> host_;
  bool isStartMove_ = false;

private:
  void ListenToTouches();
  void ListenToPointer();
  void Start(Vec2 position);
  void Move(Vec2 from, Vec2 to);
  void Finish();
  Vec2 Finger(int index) const;

  TouchCheck& checker_;
  int fingerCount_;
  bool isBeginTouch_ = false;
  Scope input_;
};

/// One finger moves the pad.
class SwipeGesture final : public PadGesture {
public:
  SwipeGesture(TouchCheck& checker, Ref<Node> host) : PadGesture(checker, std::move(host), 1) {}

  Vec2 lastTouchPos{0};
  Vec2 curTouchPos{0};

private:
  bool MayBeginByTouch() const override;
  void Begin() override { lastTouchPos = curTouchPos = startTouchPos; }
  bool Follow(Vec2 from, Vec2 to) override;
};

/// Two fingers zoom the pad.
class PinchGesture final : public PadGesture {
public:
  PinchGesture(TouchCheck& checker, Ref<Node> host) : PadGesture(checker, std::move(host), 2) {}

  /// How much to add to the scale that the pad had, and how much of that is new.
  float scale = 0;
  float delta = 0;

private:
  bool Follow(Vec2 from, Vec2 to) override;

  float startDistance_ = 0;
};

}  // namespace Zorvik::UI
