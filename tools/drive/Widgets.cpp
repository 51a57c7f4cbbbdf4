#include "drive/Widgets.h"

#include "drive/Driver.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/Text.h"

namespace Drive {

using namespace Engine;

namespace {

/// As long as a window takes to open.
constexpr float kSecondsToComeIntoReach = 1;

/// Parents first; `root` itself is left out.
std::vector<Node*> ActiveNodesNamed(Node& root, std::string_view name) {
  const std::string cloneName = fmt::format("{}(Clone)", name);
  std::vector<Node*> nodes;
  root.Walk([&](Node& node) {
    const bool isNamed = node.Name() == name || node.Name() == cloneName;
    if (isNamed && &node != &root && node.IsActiveInHierarchy()) nodes.push_back(&node);
  });
  return nodes;
}

/// The node whose graphics a touch must meet to reach `node`: the node, or for a label or an icon the control that it
/// stands on, which its touches go to.
const Node& ScopeOf(const Node& node) {
  if (node.Get<Control>()) return node;
  const Control* control = node.GetInParent<Control>();
  return control ? control->GetNode() : node;
}

std::string WhyUntouchable(Node& node) {
  if (!EventSystem::IsEnabled()) return "input is switched off";
  const Ref<Graphic> cover = Canvas::Raycast(Canvas::LocalToScreen(node, Vec2(0)));
  return cover ? "a touch there goes to " + cover->GetNode().Path() : "nothing there takes touches";
}

}  // namespace

Node* TryFindWindow(std::string_view name) {
  std::vector<Node*> nodes = ActiveNodesNamed(World::Root(), name);
  // A window may hold a part of its own name.
  while (nodes.size() > 1 && nodes.back()->IsUnder(*nodes.end()[-2])) nodes.pop_back();
  return nodes.empty() ? nullptr : nodes.back();
}

Node* TryFindWidget(Node& window, std::string_view path) {
  const std::size_t slash = path.find('/');
  std::string_view name = path.substr(0, slash);
  std::optional<std::size_t> index;
  if (const std::size_t bracket = name.find('['); bracket != std::string_view::npos && name.ends_with(']')) {
    index = ParseNumber<std::size_t>(name.substr(bracket + 1, name.size() - bracket - 2));
    if (index) name = name.substr(0, bracket);
  }
  const std::vector<Node*> matches = ActiveNodesNamed(window, name);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (index && i != *index) continue;
    Node* found = slash == std::string_view::npos ? matches[i] : TryFindWidget(*matches[i], path.substr(slash + 1));
    if (found) return found;
  }
  return nullptr;
}

std::optional<std::string> ShownText(Node& node) {
  for (const Ref<Text>& text : node.GetAllInChildren<Text>()) {
    if (text->IsActiveAndEnabled()) return text->GetText();
  }
  return std::nullopt;
}

std::vector<Vec2> TouchProbe::Candidates(Node& node, const Node& scope) {
  // A touch reaches the node only through a graphic of its scope. Asking that of the few graphics there costs far less
  // than the hit test, which goes through every canvas.
  const std::vector<Ref<Graphic>> graphics = scope.GetAllInChildren<Graphic>();
  std::vector<Vec2> points;
  node.Walk([&](Node& part) {
    if (!part.HasRect() || !part.IsActiveInHierarchy()) return;
    const Rect area = part.Rect().LocalRect();
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
      for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        const Vec2 point = Canvas::LocalToScreen(part, area.min + area.Size() * Vec2(x, y));
        if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) continue;
        // As the hit test does before it looks.
        if (!std::exchange(isUpdated_, true)) Canvas::UpdateAll();
        if (std::ranges::any_of(graphics, [&](const Ref<Graphic>& graphic) { return graphic->IsTouchedAt(point); })) {
          points.push_back(point);
        }
      }
    }
  });
  return points;
}

void TouchProbe::Ask(const std::vector<Vec2>& points) {
  std::vector<Vec2> unknown;
  for (const Vec2 point : points) {
    if (!hits_.contains({point.x, point.y}) && std::ranges::find(unknown, point) == unknown.end()) {
      unknown.push_back(point);
    }
  }
  if (unknown.empty()) return;
  const std::vector<Ref<Graphic>> graphics = Canvas::RaycastAll(unknown);
  for (std::size_t i = 0; i < unknown.size(); ++i) {
    Node* touched = graphics[i] ? &graphics[i]->GetNode() : nullptr;
    hits_[{unknown[i].x, unknown[i].y}] = {touched, EventSystem::TargetOf(touched)};
  }
}

/// A label or an icon takes no touches of its own, and is reached by way of the control that it stands on.
bool TouchProbe::Reaches(const Hit& hit, const Node& node, const Node& scope) {
  if (!hit.touched) return false;
  if (node.Get<Control>()) return hit.target == &node;
  return hit.touched->IsUnder(node) || (&scope != &node && hit.target == &scope);
}

std::optional<Vec2> TouchProbe::TouchablePoint(Node& node) {
  if (!EventSystem::IsEnabled()) return std::nullopt;
  const Node& scope = ScopeOf(node);
  const std::vector<Vec2> points = Candidates(node, scope);
  Ask(points);
  for (const Vec2 point : points) {
    if (Reaches(hits_.at({point.x, point.y}), node, scope)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> TouchablePoint(Node& node) {
  return TouchProbe().TouchablePoint(node);
}

void TapNode(Driver& driver, const Ref<Node>& node) {
  const std::string path = node->Path();
  std::optional<Vec2> point;
  driver.TryUntil([&] { return !node || (point = TouchablePoint(*node)); }, kSecondsToComeIntoReach);
  if (!point) throw Error("cannot tap {}: {}", path, node ? WhyUntouchable(*node) : "it has gone");
  driver.Tap(*point);
}

void TapWidget(Driver& driver, std::string_view window, std::string_view path) {
  Node* root = TryFindWindow(window);
  if (!root) throw Error("the window {} is not showing", window);
  Node* widget = TryFindWidget(*root, path);
  if (!widget) throw Error("{} shows no {}", window, path);
  TapNode(driver, widget);
}

}  // namespace Drive
