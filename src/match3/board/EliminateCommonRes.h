#pragma once

#include <memory>
#include <string_view>

#include "core/singleton/Singleton.h"
#include "engine/base/Strings.h"

namespace Engine {
class Material;
class Texture;
struct Sprite;
}  // namespace Engine

namespace Zorvik::Match3Core {

/// The materials and pictures that the board's effects share, loaded at a level's start so that play never waits.
class EliminateCommonRes final : public Singleton<EliminateCommonRes> {
public:
  void OnGameStart();
  void Dispose();

  void PreloadMaterial(std::string_view name);
  void PreloadSprite(std::string_view name);
  void PreloadTexture(std::string_view name);

  /// Null, with a warning, for a name that was not preloaded.
  std::shared_ptr<Material> GetMat(std::string_view name) const;
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

private:
  StringMap<std::shared_ptr<Material>> materials_;
  StringMap<std::shared_ptr<Sprite>> sprites_;
  StringMap<std::shared_ptr<Texture>> textures_;
};

}  // namespace Zorvik::Match3Core
