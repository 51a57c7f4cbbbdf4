#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// Where an object stands. `Ended` objects are destroyed for the game, but their memory lasts until the frame ends.
enum class Phase : std::uint8_t { Alive, Ended, Freed };

/// Anything that can own callbacks and be held by a `Ref`.
class Object {
public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *phase_ = Phase::Freed; }

  bool IsAlive() const { return *phase_ == Phase::Alive; }

protected:
  Object() = default;

  /// From now on its `Ref`s test false and its callbacks never run.
  void End() { *phase_ = Phase::Ended; }

  /// Ends everything it has owned so far and goes on living. `Ref`s taken earlier are dead.
  void Renew() {
    *phase_ = Phase::Freed;
    phase_ = std::make_shared<Phase>();
  }

private:
  friend class Owner;
  template <class T>
  friend class Ref;

  std::shared_ptr<Phase> phase_ = std::make_shared<Phase>();
};

/// An owner with no other job: a level, one use of a pooled cell, the time for which a window is open.
class Scope final : public Object {
public:
  /// Ends every callback, tween and routine that it owns.
  void Reset() { Renew(); }
};

/// Whose callback this is. When the owner ends, the callback never runs.
class Owner {
public:
  Owner(const Object& object) : phase_(object.phase_) {}
  Owner(const Object&&) = delete;

  /// Lives until the engine shuts down.
  static Owner Run();
  /// Ends whatever `Run()` has owned so far.
  static void EndRun();

  bool IsAlive() const { return *phase_ == Phase::Alive; }
  bool operator==(const Owner&) const = default;

private:
  std::shared_ptr<const Phase> phase_;
};

}  // namespace Engine
