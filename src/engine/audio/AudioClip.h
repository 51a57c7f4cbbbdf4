#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AssetSource;

/// A sound or a piece of music: `Resources::Load<AudioClip>("Sound/sound_click")`.
/// It stays in its Ogg Vorbis form and is decoded only as it plays, on the mixer's thread.
struct AudioClip {
  static constexpr std::string_view kAssetKind = "AudioClip";
  static std::shared_ptr<AudioClip> Load(const AssetSource& source);

  std::string name;
  /// In seconds.
  float length = 0;
  /// The file. A clip without one is silence.
  std::string ogg;
};

}  // namespace Engine
