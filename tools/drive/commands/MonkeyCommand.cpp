/*
 * Plays at random for a given time, to see what unplanned input does. Each round either taps a
 * control that can be touched, drags, or taps some point, then pauses for up to half a second. All
 * choices are drawn from the driver's dice, so the number and order of draws decide the whole run.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Widgets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/input/EventSystem.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr float kShareOnControls = 0.65f;
constexpr float kShareOfDrags = 0.6f;  // Of the rest.
constexpr float kShareOfLongDrags = 0.3f;
constexpr float kShareOfDoubleTaps = 0.15f;
constexpr float kShareOfTyping = 0.1f;
/// About one cell of the board.
constexpr float kShortDrag = 120;
constexpr float kLongestPause = 0.5f;

Vec2 AnyPoint(RandomSource& dice) {
  // Drawn in its own statement, since the order of two draws within one call is open and would
  // decide which becomes x.
  const float x = dice.Value();
  return Vec2(x, dice.Value()) * Screen::Size();
}

std::optional<Vec2> AnyControl(RandomSource& dice) {
  std::vector<Ref<Control>> controls = World::Root().GetAllInChildren<Control>();
  // After the shuffle the first control that can be touched is a random pick, and the rest need no
  // probing.
  dice.Shuffle(controls);
  TouchProbe probe;
  for (const Ref<Control>& control : controls) {
    if (!control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
    if (const auto point = probe.TouchablePoint(control->GetNode())) return point;
  }
  return std::nullopt;
}

void DragAnywhere(Driver& driver) {
  static constexpr std::array<Vec2, 4> kDirections = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  RandomSource& dice = driver.Dice();
  const Vec2 from = AnyPoint(dice);
  const Vec2 nearby = from + kDirections[dice.Next() % kDirections.size()] * kShortDrag;
  const Vec2 to = dice.Value() < kShareOfLongDrags ? AnyPoint(dice) : nearby;
  driver.Drag(from, to, dice.Range(0.0f, Driver::kDragSeconds));
}

void Act(Driver& driver) {
  RandomSource& dice = driver.Dice();
  const auto control = dice.Value() < kShareOnControls ? AnyControl(dice) : std::nullopt;
  // Also reached when no control could be touched. With a control always found, drags make up 0.35
  // * 0.6 = 21% of the actions; with none, 60%.
  if (!control && dice.Value() < kShareOfDrags) return DragAnywhere(driver);
  const Vec2 point = control ? *control : AnyPoint(dice);
  driver.Tap(point);
  if (dice.Value() < kShareOfDoubleTaps) driver.Tap(point);
  // Types only while something is selected. The text mixes a non-ASCII letter, a tag and a
  // placeholder, which plain typing would not exercise.
  if (EventSystem::Selected() && dice.Value() < kShareOfTyping) InputFeed::Type("Zoë <b>{0}");
}

const Command kMonkey("monkey", "SECONDS", [](Driver& driver, Arguments& arguments) {
  int actions = 0;
  // The end is tested only before an action, so the last one and its pause may run past it.
  for (const double end = Time::UnscaledNow() + arguments.Seconds(); Time::UnscaledNow() < end; ++actions) {
    Act(driver);
    driver.Wait(driver.Dice().Range(0.0f, kLongestPause));
  }
  return JsonValue::Object({{"actions", actions}});
});

}  // namespace
}  // namespace Drive
