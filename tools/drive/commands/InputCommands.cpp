/*
 * Turns script words into player input. Taps and drags go to the driver or the widget helper as
 * whole gestures, while the lower-level commands first feed InputFeed and then have the driver
 * deliver it. Press, move and release are separate, so a script can hold a finger down across
 * other commands; without a finger number they act as the mouse.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Widgets.h"
#include "engine/base/Parse.h"
#include "engine/platform/Input.h"
#include "engine/ui/input/EventSystem.h"

namespace Drive {
namespace {

using namespace Engine;

const Command kTap("tap", "WINDOW NODE", [](Driver& driver, Arguments& arguments) {
  // Read in its own statement, because C++ leaves the order of call arguments open and the window
  // must be taken before the node.
  const std::string window = arguments.Word();
  TapWidget(driver, window, arguments.Word());
});

const Command kTapAt("tap-at", "X Y", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Point()); });

const Command kDrag("drag", "X Y X Y [SECONDS]", [](Driver& driver, Arguments& arguments) {
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  driver.Drag(from, to, arguments.IsEmpty() ? Driver::kDragSeconds : arguments.Seconds());
});

const Command kPress("press", "X Y [FINGER]", [](Driver& driver, Arguments& arguments) {
  const Vec2 point = arguments.Point();
  InputFeed::Press(point, arguments.IntOr(InputFeed::kMouse));
  driver.DeliverInput();
});

const Command kMove("move", "X Y [FINGER]", [](Driver& driver, Arguments& arguments) {
  const Vec2 point = arguments.Point();
  InputFeed::Move(point, arguments.IntOr(InputFeed::kMouse));
  driver.DeliverInput();
});

const Command kRelease("release", "[FINGER]", [](Driver& driver, Arguments& arguments) {
  InputFeed::Release(arguments.IntOr(InputFeed::kMouse));
  driver.DeliverInput();
});

const Command kWheel("wheel", "X Y NOTCHES", [](Driver& driver, Arguments& arguments) {
  // The pointer moves first, so that the scroll happens at the given point; one delivery carries
  // both.
  InputFeed::Move(arguments.Point());
  InputFeed::Scroll({0, arguments.Number()});
  driver.DeliverInput();
});

const Command kType("type", "TEXT...", [](Driver& driver, Arguments& arguments) {
  const std::string text = arguments.Rest();
  // One enclosing pair of quotes is dropped, which lets a text keep outer spaces. A lone quote is
  // typed as it is, and a pair with nothing between types an empty text.
  const bool isQuoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
  InputFeed::Type(isQuoted ? text.substr(1, text.size() - 2) : text);
  driver.DeliverInput();
});

const Command kKey("key", "NAME [TIMES]", [](Driver& driver, Arguments& arguments) {
  Key key{};
  ParseValue(arguments.Word(), key);
  // Each press gets its own delivery, so 3 gives three separate presses; zero or less gives none.
  for (int times = arguments.IntOr(1); times > 0; --times) {
    InputFeed::PressKey(key);
    driver.DeliverInput();
  }
});

const RestCondition kInputOn("the input switch", EventSystem::IsEnabled);

}  // namespace
}  // namespace Drive
