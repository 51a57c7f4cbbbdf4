#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Collections.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::UI {
enum class UILayer : int;
}

/// Small operations on node trees, widgets and plain data. Those on a tree include its root.
namespace Zorvik::Util {

void SetLayer(Node& root, Layer layer);
void SetLayerRecursively(Node& root, int layerNumber);
void SetLayerRecursively(Node& root, std::string_view layerName);
/// Gives every canvas and renderer that order within the layer.
void SetSortingOrder(Node& root, int order, UILayer layer);
/// For the active sprite renderers.
void SetSpriteAlpha(Node& root, float alpha);
/// Either way the images stop taking touches.
void SetGrayEnabled(Node& root, bool isGray);
void SetEnabledEventSystem(bool isEnabled);

/// Moves the component's node under `parent`, where it keeps its place in the world.
template <class T>
Ref<T> Parent(const Ref<T>& component, const Ref<Node>& parent) {
  component->GetNode().SetParent(parent, Keep::World);
  return component;
}

void SetItemIcon(int itemId, Image& image);
/// The corners are bottom left, top left, top right, bottom right.
Vec3 GetCenterByWorldCorners(const std::array<Vec3, 4>& corners);
/// The centre of its rectangle, in the world.
Vec3 GetUIItemPosition(Node& node);
bool ArrivedTargetPosition(Vec3 current, Vec3 target, float arriveDistance);
/// Whether layouts must make room for a notch.
inline bool IsLiuHaiScreen() {
  return false;
}

/// A sign, digits and a point, all of them optional.
bool IsNumeric(std::string_view text);
/// Breaks the line before each word that reaches `width`. It measures with `label`, whose text it so replaces.
std::string GetTextMaxWidthString(std::string_view text, float width, Text& label);
std::string TwoArrayIntToString(const std::vector<std::vector<int>>& rows);
/// The kind of asset in a file with that extension, such as ".png".
std::optional<std::string_view> GetAssetType(std::string_view extension);

}  // namespace Zorvik::Util
