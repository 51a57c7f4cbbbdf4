/*
 * Lets a bear go once the jelly over its cells is cleared, and flies it to the goal panel. Check
 * is the way in: it starts two timers and takes the bear off the board at once, so the rest is
 * only show. WakeUp plays an animation whose callback is Fly, and Raise lifts the bear above the
 * board in the meantime. Fly ends by telling the panel to count it.
 */
#include "match3/cells/large/JellyBearCtrl.h"

#include <algorithm>

#include "core/audio/AudioType.h"
#include "core/util/BezierCurveHelper.h"
#include "core/util/Util.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/FixedGridData.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_jellybear> kRegistration(CellType::jelly_bear);

constexpr float kWakeUpDelay = 0.3f;
constexpr float kRaiseDelay = 0.4f;
constexpr int kFlyingOrder = 120;

// Its run to the goal panel: longer than a piece's, and it shrinks to almost nothing on the way.
constexpr float kFlightStretch = 1.5f;
constexpr float kFlightDepth = 10;
constexpr Vec3 kArrivalScale{0.1f, 0.1f, 1};
constexpr Vec3 kDip{1.3f, -4.2f, 0};
constexpr Vec3 kSwing{4.2f, 0, 0};
constexpr float kReach = 1.2f;
constexpr float kReachSpread = 0.15f;
constexpr int kPathSegments = 6;
constexpr float kSoundLead = 0.09f;

// Looks through all the bottom cells of a grid, since the jelly shares that list with other kinds,
// such as the bear's own cell.
bool HasJelly(GridPosition pos) {
  return std::ranges::any_of(CellActions::GridAt(pos).fixedGrid.bottomCells,
                             [](const auto& cell) { return cell && cell->Type() == CellType::jelly; });
}

}  // namespace

void JellyBearCtrl::Check() {
  // One cell with jelly is enough to hold the bear. The empty test comes first because any_of is
  // false for an empty list, which would otherwise read as a bear with no jelly left.
  if (gplist.empty() || std::ranges::any_of(gplist, HasJelly)) return;
  CellActions::PlayAudio(AudioType::sound_clear_bear);
  JellyBearObj->SetLocalScale(originScale_);
  After(*this, kWakeUpDelay, [this] { WakeUp(); });
  After(*this, kRaiseDelay, [this] { Raise(); });
  LeaveBoard();
}

std::optional<GoalMessage> JellyBearCtrl::DepartureGoal() const {
  return GoalMessage{.cellType = CellType::jelly_bear, .position = JellyBearObj->Position()};
}

void JellyBearCtrl::WakeUp() {
  if (!IsHorizontal) JellyBearObj->SetLocalAngle(0);
  skin->SetSkin({}, IsHorizontal ? "spine_jellybear_shu" : "spine_jellybear_heng", false, *this, [this] { Fly(); });
}

void JellyBearCtrl::Raise() {
  // Runs 0.1 s after WakeUp has started the animation, so the order and layer change on a bear
  // already in motion.
  skin->SetOrder(kFlyingOrder);
  Util::SetLayer(*JellyBearObj, Layer::UI);
}

void JellyBearCtrl::Fly() {
  const auto panel = Managers::goalManager->TopUI();
  // Without a panel there is nowhere to fly, so the bear is hidden and nothing is collected here.
  if (!panel) return JellyBearObj->SetActive(false);
  const Vec3 start(Vec2(JellyBearObj->Position()), kFlightDepth);
  const Vec3 end(Vec2(panel->GetTargetPosition(GoalType::jelly_bear_auto)), kFlightDepth);
  // Drawn anew for each control point, from 1.2 * 0.85 = 1.02 to 1.2 * 1.15 = 1.38, so two bears
  // seldom take the same curve.
  const auto reach = [] { return kReach * Random::Cosmetic().Range(1 - kReachSpread, 1 + kReachSpread); };
  const Path path = Path::Polyline(
      BezierCurveHelper::GetPathPoints(start, end, start + kDip * reach(), start + kSwing * reach(), kPathSegments));
  const float time = Tuning().goalsFlyTime * kFlightStretch;
  Tween::Scale(JellyBearObj, kArrivalScale, time);
  Tween::MoveAlong(JellyBearObj, path, time, Ease::InOutQuad).OnComplete(*this, [this] {
    JellyBearObj->SetActive(false);
    // The flight leaves the scale at 0.1; it is put back only once the bear is hidden, so the jump
    // in size is not seen.
    JellyBearObj->SetLocalScale(1);
  });
  // Tied to the panel and not to the bear, and 0.09 s ahead of the landing: with a flight of 0.9 s
  // the goal counts at 0.81 s.
  After(*panel, time - kSoundLead, [panel] {
    panel->Collect(GoalType::jelly_bear_auto);
    CellActions::PlayAudio(AudioType::sound_match_collect);
  });
}

}  // namespace Zorvik::Match3Core
