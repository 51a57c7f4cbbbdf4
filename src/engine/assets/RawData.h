#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetSource.h"

namespace Engine {

/// A file's bytes or text as they stand. A texture of a bundle can be loaded as this too, which gives its encoded
/// bytes.
struct RawData {
  static constexpr std::string_view kAssetKind = "Data";

  static std::shared_ptr<RawData> Load(const AssetSource& source) {
    return std::make_shared<RawData>(RawData{source.Name(), source.Bytes()});
  }

  std::string name;
  std::string bytes;
};

}  // namespace Engine
