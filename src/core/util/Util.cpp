/*
 * Applies changes across a node tree, finds centres of UI rectangles, and sorts or reshapes text.
 * Both recursive layer setters end in SetLayer, which walks the tree. For an item icon the
 * configuration names the picture and RTexture loads it.
 */
#include "core/util/Util.h"

#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/RawData.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::Util {
namespace {

constexpr int kOrdersPerLayer = 100;

}  // namespace

void SetLayer(Node& root, Layer layer) {
  root.Walk([layer](Node& node) { node.SetLayer(layer); });
}

void SetLayerRecursively(Node& root, int layerNumber) {
  // The number is cast unchecked, so the caller must pass one that Layer knows.
  SetLayer(root, static_cast<Layer>(layerNumber));
}

void SetLayerRecursively(Node& root, std::string_view layerName) {
  const auto layer = ParseEnum<Layer>(layerName);
  // An unknown name is logged and the tree keeps its layers.
  if (!layer) return Log::Error("there is no layer \"{}\"", layerName);
  SetLayer(root, *layer);
}

void SetSortingOrder(Node& root, int order, UILayer layer) {
  // Orders 0 to 99 stay inside their layer's band: order 5 in layer number 2 becomes 205, while
  // order 100 there would equal order 0 of layer number 3.
  for (const auto& renderer : root.GetAllInChildren<Renderer>())
    renderer->SetSortingOrder(order + ToInt(layer) * kOrdersPerLayer);
}

void SetSpriteAlpha(Node& root, float alpha) {
  for (const auto& renderer : root.GetAllInChildren<SpriteRenderer>()) {
    // An inactive renderer keeps its old alpha and shows it if activated later.
    if (renderer->GetNode().IsActiveInHierarchy()) renderer->SetAlpha(alpha);
  }
}

void SetGrayEnabled(Node& root, bool isGray) {
  for (const auto& image : root.GetAllInChildren<Image>()) {
    image->SetGrey(isGray);
    image->SetRaycastTarget(false);
  }
}

void SetEnabledEventSystem(bool isEnabled) {
  EventSystem::SetEnabled(isEnabled);
}

void SetItemIcon(int itemId, Image& image) {
  const std::string icon = ConfigManager::Instance().GetItemDataByItemId(itemId).icon;
  Log::Warning("{}", icon);
  image.SetSprite(RTexture::Instance().LoadSprite(icon));
}

Vec3 GetCenterByWorldCorners(const std::array<Vec3, 4>& corners) {
  return (corners[0] + corners[2]) / 2.0f;
}

Vec3 GetUIItemPosition(Node& node) {
  // The rectangle's centre differs from the node's origin when the pivot is off centre.
  return node.ToWorld(Vec3(node.Rect().LocalRect().Center(), 0));
}

bool ArrivedTargetPosition(Vec3 current, Vec3 target, float arriveDistance) {
  return glm::cross(current, target).x > 0 || glm::distance(current, target) <= arriveDistance;
}

bool IsNumeric(std::string_view text) {
  static const Regex kNumeric(R"(^[+-]?\d*[.]?\d*$)");
  return kNumeric.IsMatch(text);
}

std::string GetTextMaxWidthString(std::string_view text, float width, Text& label) {
  const auto words = Split(text, ' ');
  if (words.size() < 2) return std::string(text);
  std::string wrapped;
  std::string line;
  for (const std::string_view word : words) {
    label.SetText(line.append(word));
    // The label already holds the line with this word added. If "aa bb" fits and "aa bb cc"
    // reaches the width, the break goes in before "cc", which starts the new line, and the result
    // is "aa bb ", a break, then "cc ".
    if (label.PreferredWidth() >= width) {
      line = word;
      wrapped += "\r\n";
    }
    line += ' ';
    wrapped.append(word) += ' ';
  }
  return wrapped;
}

std::string TwoArrayIntToString(const std::vector<std::vector<int>>& rows) {
  std::string text;
  for (const auto& row : rows) text += fmt::format("{}\n", fmt::join(row, ","));
  return text;
}

std::optional<std::string_view> GetAssetType(std::string_view extension) {
  // Matches are exact, dot and lower case included: ".PNG" yields nothing.
  if (extension == ".mp3" || extension == ".ogg") return AudioClip::kAssetKind;
  if (extension == ".controller") return AnimatorController::kAssetKind;
  if (extension == ".png") return Sprite::kAssetKind;
  if (extension == ".txt") return RawData::kAssetKind;
  return std::nullopt;
}

}  // namespace Zorvik::Util
