/*
 * Plays two kinds of ray on line renderers; the caller fills in the public positions and times
 * before calling PlayAnimation. The flying kind runs a routine that moves its node and redraws the
 * lines under it. The standing kind sets its line once and lets two tweens shift the mask texture.
 */
#include "match3/props/same/SameRays.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Managers.h"
#include "match3/props/effects/EffectObject.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterComponent<same_line_ctrl2> kFlyingRegistration("same_line_ctrl2");
const RegisterComponent<same_line_ctrl> kStandingRegistration("same_line_ctrl");

constexpr float kOvershootCells = 0.25f;
constexpr float kStaySeconds = 1;
constexpr float kMaskHidden = -0.5f;
constexpr float kMaskShown = 0.5f;

}  // namespace

// Resetting the scope first ends a flight that is still under way, so a reused ray has one at a
// time.
void same_line_ctrl2::PlayAnimation() {
  flight_.Reset();
  StartRoutine(flight_, Fly());
}

Routine same_line_ctrl2::Fly() {
  const float overshoot = CellSize() * Managers::board->AdjustBoardRatio() * kOvershootCells;
  const Vec3 end = endPosition + glm::normalize(endPosition - startPosition) * overshoot;
  MoveHead(startPosition);
  co_await NextFrame{};

  const Tween flight =
      Tween::Value(flight_, 0, 1, duration, [this, end](float share) { MoveHead(Lerp(startPosition, end, share)); });
  co_await flight;
  co_await Seconds(kStaySeconds);
  if (EliminateManager::Instance().LockBoard()) co_return;
  SetActive(false);
  if (EffectObject* effect = GetNode().Get<EffectObject>()) effect->DelayDeSpawn(0);
}

void same_line_ctrl2::MoveHead(Vec3 position) {
  GetNode().SetPosition(position);
  for (const auto& line : GetNode().GetAllInChildren<LineRenderer>()) line->SetPositions({startPosition, position});
}

void same_line_ctrl::PlayAnimation() {
  // Holds the line itself and not this component, as the tweens call it later.
  const auto slideMask = [line = lineRenderer](float offset) {
    line->OwnMaterial().SetTextureOffset("_Mask", {offset, 0});
  };
  slideMask(kMaskHidden);
  lineRenderer->SetPositions({endPosition, startPosition});
  Tween::Value(*lineRenderer, kMaskHidden, kMaskShown, moveTime, slideMask);
  // With a moveTime of 0.4 and a stayTime of 1, the mask is fully in at 0.4, starts back at 1.4
  // and is out at 1.6.
  Tween::Value(*lineRenderer, kMaskShown, kMaskHidden, moveTime / 2, slideMask).SetDelay(stayTime + moveTime);
}

void same_line_ctrl::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("moveTime", moveTime);
  fields("stayTime", stayTime);
  fields("lineRenderer", lineRenderer);
}

}  // namespace Zorvik::Match3Core
