/*
 * Turns the attributes of a template element into the placement of its node. ApplyNodeAttributes
 * sets position, rotation, scale, activity and layer, then hands the same position to ApplyRect if
 * the node is to have a rectangle. IsNodeAttribute answers from the same name tables, so that a
 * caller can tell these attributes from a component's fields.
 */
#include "engine/scene/NodeAttributes.h"

#include <array>

#include "engine/base/Xml.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;

// A name that ApplyNodeAttributes reads must stand in one of these two tables, or TemplateBuilder
// takes it for a component's field.
constexpr std::array kPlaceAttributes = {"name"sv, "active"sv, "layer"sv, "pos"sv, "rot"sv, "scale"sv};
constexpr std::array kRectAttributes = {"size"sv, "anchor"sv, "pivot"sv, "margin"sv};

/// A point or an area within a rectangle: a name from the table, "x y" or "minX minY maxX maxY".
struct Region {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

const StringMap<Region>& NamedRegions() {
  const auto point = [](float x, float y) { return Region{{x, y}, {x, y}}; };
  static const StringMap<Region> regions = {
      {"top-left", point(0, 1)},          {"top", point(0.5f, 1)},
      {"top-right", point(1, 1)},         {"left", point(0, 0.5f)},
      {"center", point(0.5f, 0.5f)},      {"right", point(1, 0.5f)},
      {"bottom-left", point(0, 0)},       {"bottom", point(0.5f, 0)},
      {"bottom-right", point(1, 0)},      {"fill", {{0, 0}, {1, 1}}},
      {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
      {"fill-top", {{0, 1}, {1, 1}}},     {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}},
  };
  return regions;
}

void ParseValue(std::string_view text, Region& region) {
  if (const auto named = NamedRegions().find(text); named != NamedRegions().end()) {
    region = named->second;
    return;
  }
  std::vector<float> n;
  // Qualified, because the overload being defined hides the ones of the outer namespace.
  Engine::ParseValue(text, n);
  if (n.size() != 2 && n.size() != 4) throw Error("\"{}\" must be a name such as top-left, or 2 or 4 numbers", text);
  // Two numbers give a point, as the last two are then the first two again; "0 0 1 0.5" gives min
  // 0 0 and max 1 0.5.
  region = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

/// "z", or "x y z".
Vec3 ReadRotation(const XmlElement& element) {
  const std::string* text = element.Find("rot");
  if (text && SplitWords(*text).size() == 1) return {0, 0, element.Require<float>("rot")};
  return element.Get("rot", Vec3(0));
}

/// The margin holds on the axes along which the node is stretched, the size on the others.
void ApplyRect(const XmlElement& element, Vec2 position, RectTransform& rect) {
  const auto anchor = element.Get("anchor", Region{});
  // A pivot is a point, so of an area only the min corner counts.
  const Vec2 pivot = element.Get("pivot", Region{}).min;
  const auto margin = element.Get("margin", Insets{});
  const Vec2 before(margin.left, margin.bottom);
  const Vec2 after(margin.right, margin.top);
  Vec2 size = element.Get("size", Vec2(0));
  for (int axis = 0; axis < 2; ++axis) {
    if (anchor.min[axis] == anchor.max[axis]) continue;
    // With margins 10 and 20 and pivot 0.5 the size delta is -30 and the position 10 - 15 = -5. In
    // a parent 100 wide the node then covers 10 to 80.
    size[axis] = -before[axis] - after[axis];
    position[axis] += before[axis] + size[axis] * pivot[axis];
  }
  rect.SetAnchors(anchor.min, anchor.max);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace

bool IsNodeAttribute(std::string_view name) {
  return std::ranges::count(kPlaceAttributes, name) + std::ranges::count(kRectAttributes, name) > 0;
}

void ApplyNodeAttributes(const XmlElement& element, Node& node) {
  const Vec3 position = element.Get("pos", Vec3(0));
  node.SetLocalPosition(position);
  node.SetLocalRotation(ReadRotation(element));
  node.SetLocalScale(element.Get("scale", Vec3(1)));
  node.SetActive(element.Get("active", true));
  if (Layer layer{}; element.Read("layer", layer)) node.SetLayer(layer);

  const bool asksForRect = std::ranges::any_of(kRectAttributes, [&](auto name) { return element.Has(name); });
  // The parent must be set and have its own attributes by now, since a node under a rectangle gets
  // one even without asking.
  if (asksForRect || (node.Parent() && node.Parent()->HasRect())) ApplyRect(element, position, node.Rect());
}

}  // namespace Engine
