#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/base/Ease.h"

namespace Engine {

class AssetSource;

/// Keys for the properties of nodes and the fields of their components. docs/animation.md gives the format.
struct Clip : Timeline {
  static constexpr std::string_view kAssetKind = "Clip";

  static std::shared_ptr<Clip> Load(const AssetSource& source);
  static std::shared_ptr<Clip> FromXml(const XmlElement& xml);
  /// False for the attributes of a track that say where and how its keys apply.
  static bool HoldsKeys(std::string_view trackAttribute);

  bool loop = false;
  Ease ease = Ease::Linear;
  /// Kept as written, since a field's type is known only once the clip has found its component.
  std::vector<XmlElement> tracks;
};

}  // namespace Engine
