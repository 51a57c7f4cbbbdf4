#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/animation/KeyReader.h"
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

  /// The keys of one attribute of a track, read as `T` the first time they are asked for and kept: a clip that plays
  /// on every landing would read its text again at each play otherwise. Bad keys throw an `Error` each time.
  template <class T>
  const KeyFrames<T>& KeysOf(std::size_t track, const std::string& attribute) const;

private:
  using KeysKey = std::tuple<std::size_t, std::string, std::type_index>;
  mutable std::map<KeysKey, std::shared_ptr<const void>> readKeys_;
};

template <class T>
const KeyFrames<T>& Clip::KeysOf(std::size_t track, const std::string& attribute) const {
  std::shared_ptr<const void>& kept = readKeys_[KeysKey(track, attribute, typeid(T))];
  if (!kept) {
    auto keys = std::make_shared<KeyFrames<T>>();
    KeyReader(tracks.at(track), ease).Read(attribute, *keys);
    kept = std::move(keys);
  }
  return *static_cast<const KeyFrames<T>*>(kept.get());
}

}  // namespace Engine
