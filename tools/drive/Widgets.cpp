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

const TouchProbe::Hit& TouchProbe::HitAt(Vec2 point) {
  const auto [entry, isNew] = hits_.try_emplace({point.x, point.y});
  if (isNew) {
    const Ref<Graphic> graphic = Canvas::Raycast(point);
    Node* touched = graphic ? &graphic->GetNode() : nullptr;
    entry->second = {touched, EventSystem::TargetOf(touched)};
  }
  return entry->second;
}

/// A label or an icon takes no touches of its own, and is reached by way of the control that it stands on.
bool TouchProbe::Reaches(Vec2 point, const Node& node, const Node& scope) {
  if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) return false;
  // The hit test goes through every canvas; a point that no graphic of the scope takes is missed at far less cost.
  if (!std::exchange(isUpdated_, true)) Canvas::UpdateAll();
  if (std::ranges::none_of(scopeGraphics_, [&](const Ref<Graphic>& graphic) { return graphic->IsTouchedAt(point); })) {
    return false;
  }
  const Hit& hit = HitAt(point);
  if (!hit.touched) return false;
  if (node.Get<Control>()) return hit.target == &node;
  return hit.touched->IsUnder(node) || (&scope != &node && hit.target == &scope);
}

std::optional<Vec2> TouchProbe::PointWithin(Node& part, const Node& node, const Node& scope) {
  if (!part.HasRect() || !part.IsActiveInHierarchy()) return std::nullopt;
  const Rect area = part.Rect().LocalRect();
  for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
      const Vec2 point = Canvas::LocalToScreen(part, area.min + area.Size() * Vec2(x, y));
      if (Reaches(point, node, scope)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> TouchProbe::TouchablePoint(Node& node) {
  std::optional<Vec2> point;
  if (!EventSystem::IsEnabled()) return point;
  const Node& scope = ScopeOf(node);
  scopeGraphics_ = scope.GetAllInChildren<Graphic>();
  node.Walk([&](Node& part) {
    if (!point) point = PointWithin(part, node, scope);
  });
  return point;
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
