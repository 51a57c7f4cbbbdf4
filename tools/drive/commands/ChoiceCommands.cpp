/*
 * Checks that the choice buttons on show are laid out so they can be read. One tree walk collects
 * the shown buttons, each is measured in screen space, and every fault found is added as a
 * sentence to a shared list. The command turns a non-empty list into one error and otherwise
 * reports how many choices show; other code can ask for the faults or the count directly.
 */
#include "drive/Choices.h"
#include "drive/Registry.h"
#include "drive/Widgets.h"
#include "engine/base/Error.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr std::array kChoiceWindows = {"StoryView", "PhoneView"};
/// What rounding may leave between two edges that meet.
constexpr float kTolerance = 0.5f;

/// A rectangle of the node's space on the screen, whichever way the node and its parents are turned.
Rect OnScreen(Node& node, const Rect& local) {
  // A half turn swaps the two corners, so they are sorted again: (100, 50) and (20, 80) become
  // (20, 50)-(100, 80).
  const Vec2 a = Canvas::LocalToScreen(node, local.min);
  const Vec2 b = Canvas::LocalToScreen(node, local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

Rect OnScreen(Node& node) {
  return OnScreen(node, node.Rect().LocalRect());
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - kTolerance && inner.min.y >= outer.min.y - kTolerance &&
         inner.max.x <= outer.max.x + kTolerance && inner.max.y <= outer.max.y + kTolerance;
}

// The common part must exceed the tolerance both ways, so edges that merely touch, or a strip 200
// wide and 0.4 high, are no overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  const Rect common = a.Intersect(b);
  return common.Width() > kTolerance && common.Height() > kTolerance;
}

std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The choice buttons that show, in the order of the tree.
std::vector<Node*> ShownPills() {
  std::vector<Node*> pills;
  for (const char* window : kChoiceWindows) {
    Node* root = TryFindWindow(window);
    if (!root) continue;
    root->Walk([&](Node& node) {
      // FindFaults fetches the "text" child without a check, so a button that lacks one must be
      // left out here.
      if (node.Name().starts_with("optionItem") && node.IsActiveInHierarchy() && node.TryFind("text")) {
        pills.push_back(&node);
      }
    });
  }
  return pills;
}

/// What is wrong with one choice.
void FindFaults(Node& pill, std::vector<std::string>& faults) {
  const Ref<Text> text = pill.Find<Text>("text");
  const std::string name = fmt::format("the choice \"{}\"", text->GetText());
  const Rect shape = OnScreen(pill);
  if (!Holds({Vec2(0), Screen::Size()}, shape)) {
    faults.push_back(fmt::format("{} reaches out of the screen: {}", name, Describe(shape)));
  }
  // Measured from the ink bounds, not the text node's own rectangle, which may be larger or
  // smaller than the wording.
  const Rect wording = OnScreen(text->GetNode(), text->InkBounds());
  if (!Holds(shape, wording)) {
    faults.push_back(fmt::format("{} leaves its pill: {} in {}", name, Describe(wording), Describe(shape)));
  }
  if (text->ShrinkScale() < 1) faults.push_back(fmt::format("{} is squeezed to {:.2f}", name, text->ShrinkScale()));
  // These parts may sit on the pill, so they are compared with the wording alone; absent or hidden
  // ones are skipped.
  for (const char* part : {"cost/pill", "cost/exchangeBtn", "paidText"}) {
    Node* over = pill.TryFind(part);
    if (over && over->IsActiveInHierarchy() && Overlaps(OnScreen(*over), wording)) {
      faults.push_back(fmt::format("{} lies under its {}", name, part));
    }
  }
}

const Command kCheckChoices("check-choices", "", [](Driver&, Arguments&) {
  const std::vector<std::string> faults = ChoiceFaults();
  if (!faults.empty()) throw Error("{}", fmt::join(faults, "; "));
  return JsonValue::Object({{"choices", ShownChoices()}});
});

}  // namespace

std::vector<std::string> ChoiceFaults() {
  std::vector<std::string> faults;
  for (Node* pill : ShownPills()) FindFaults(*pill, faults);
  return faults;
}

int ShownChoices() {
  return static_cast<int>(ShownPills().size());
}

}  // namespace Drive
