/*
 * Moves nodes in two ways: along a precomputed curve with a tween, or by a simulated throw stepped
 * once a frame. Fly and FlyAd differ only in the curve they ask for and return the tween to the
 * caller. JumpPhysical keeps its routine in a single field, so a new throw replaces the one before
 * it.
 */
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "level/flight/FlightPaths.h"

namespace Zorvik {
namespace {

constexpr float kLeastBend = 0.3f;
constexpr float kMostBend = 0.7f;
constexpr float kLeastStart = 0.1f;
constexpr float kMostStart = 0.3f;
/// A throw this near its goal has landed.
constexpr float kLandingDistance = 0.5f;

Tween Travel(Node& object, std::vector<Vec3> points, float duration, Ease ease) {
  return Tween::MoveAlong(object, Path::Polyline(std::move(points)), duration, ease);
}

}  // namespace

Tween EliminateManager::Fly(Node& object, Vec3 originPos, Vec3 destPos, float duration, Ease velocityEase,
                            int resolution) {
  return Travel(object, FlightPaths::Bonus(originPos, destPos, resolution), duration, velocityEase);
}

Tween EliminateManager::FlyAd(Node& object, Vec3 originPos, Vec3 destPos, float duration, Ease velocityEase) {
  // Side, bend and start are drawn anew for each flight, so repeated gifts take different ways.
  const bool toLeft = Random::Range(0, 2) == 0;
  const float bend = Random::Range(kLeastBend, kMostBend);
  const float start = Random::Range(kLeastStart, kMostStart);
  return Travel(object, FlightPaths::Gift(originPos, destPos, toLeft, bend, start), duration, velocityEase);
}

void EliminateManager::JumpPhysical(const Ref<Node>& selfTrans, Vec3 originPos, Vec3 destPos, float g, float duration,
                                    float hRatio, std::function<void()> onComplete) {
  // A replaced throw ends where it is, and its completion callback is not called.
  StopJumpAnim();
  const float stretched = duration * hRatio;
  const float horizontal = (destPos.x - originPos.x) / stretched;
  // Solves for the upward speed that brings the object to the goal's height after the stretched
  // time. With g 10, duration 0.8 and ratio 3 that time is 2.4, and equal heights give a speed of
  // 12.
  const float vertical = g * stretched / 2 - (originPos.y - destPos.y) / stretched;
  // The lambda captures nothing: its arguments are copied into the coroutine's frame, which
  // outlives this call, while captures would go with the temporary lambda.
  jump_ = Engine::StartRoutine(
      *this,
      [](Ref<Node> object, Vec3 dest, float g, float duration, float hRatio, Vec3 speed,
         std::function<void()> done) -> Routine {
        const double start = Time::Now();
        // If the node goes in mid-flight, the loop ends without calling `done`.
        while (object) {
          const float step = Time::kFixedDelta * hRatio;
          object->SetPosition(object->Position() + speed * step);
          speed.y -= g * step;
          // The clock also ends the throw, because frame-sized steps may pass the goal without
          // coming near it.
          if (glm::distance(object->Position(), dest) <= kLandingDistance || Time::Now() - start >= duration) {
            // Snapping to the goal removes the error left by the steps.
            object->SetPosition(dest);
            if (done) done();
            co_return;
          }
          co_await NextFrame();
        }
      }(selfTrans, destPos, g, duration, hRatio, Vec3(horizontal, vertical, 0), std::move(onComplete)));
}

void EliminateManager::StopJumpAnim() {
  jump_.Stop();
  jump_ = {};
}

}  // namespace Zorvik
