/*
 * Keeps three caches by name, for materials, sprites and textures, which hold shared handles to
 * what the board's effects draw with. `OnGameStart` empties and refills them, and the getters only
 * look up, never load. A name asked for during play must therefore have been preloaded, or the
 * getter warns and gives null.
 */
#include "match3/board/EliminateCommonRes.h"

#include "core/resource/Loaders.h"
#include "core/resource/RTexture.h"
#include "engine/base/Log.h"
#include "level/ComboWords.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kMaterials[] = {"DistortionSprite", "CustomCellSprite"};
constexpr std::string_view kGlowSprites[] = {"vfx_line_glow", "vfx_fly_glow", "vfx_bomb_glow", "vfx_same_glow"};
constexpr std::string_view kTextures[] = {"timer_bomb_out", "vfx_line", "vfx_line_glow", "vfx_fly",
                                          "vfx_fly_glow",   "vfx_bomb", "vfx_bomb_glow"};

std::vector<std::string> ColoredPictures() {
  std::vector<std::string> names;
  // Three names for each colour number: 2 gives `f2`, `f2_out` and `timer_bomb2`.
  for (int color = 0; color <= ToInt(ColorType::color5); ++color) {
    names.push_back(fmt::format("f{}", color));
    names.push_back(fmt::format("f{}_out", color));
    names.push_back(fmt::format("timer_bomb{}", color));
  }
  return names;
}

template <class T>
std::shared_ptr<T> Preloaded(const StringMap<std::shared_ptr<T>>& cache, std::string_view name) {
  // A miss is not loaded on the spot, since that could stall a frame; the caller has to cope with
  // null.
  if (const auto entry = cache.find(name); entry != cache.end()) return entry->second;
  Log::Warning("Error! {} 尚未预加载", name);
  return nullptr;
}

}  // namespace

void EliminateCommonRes::OnGameStart() {
  // Must come first: the preloads skip names already held, so without it entries from an earlier
  // start would stay.
  Dispose();
  const std::vector<std::string> coloredPictures = ColoredPictures();
  for (const auto name : kMaterials) PreloadMaterial(name);
  for (const auto& name : coloredPictures) PreloadSprite(name);
  for (const auto name : kGlowSprites) PreloadSprite(name);
  for (const auto& tier : ComboResDict) {
    for (const auto name : tier) PreloadSprite(name);
  }
  PreloadSprite("word_shuffling");
  // The same names go into both caches, because `GetSprite` and `GetTexture` each search only
  // their own.
  for (const auto& name : coloredPictures) PreloadTexture(name);
  for (const auto name : kTextures) PreloadTexture(name);
}

void EliminateCommonRes::Dispose() {
  // Gives up only the cache's share; a resource that someone else still holds lives on.
  materials_.clear();
  sprites_.clear();
  textures_.clear();
}

void EliminateCommonRes::PreloadMaterial(std::string_view name) {
  // Tested before `emplace`, whose arguments are evaluated first: a repeated name would otherwise
  // be loaded again just to be thrown away.
  if (!materials_.contains(name)) materials_.emplace(name, RMaterial::Load(name));
}

void EliminateCommonRes::PreloadSprite(std::string_view name) {
  if (!sprites_.contains(name)) sprites_.emplace(name, RTexture::Instance().LoadSprite(name));
}

void EliminateCommonRes::PreloadTexture(std::string_view name) {
  if (textures_.contains(name)) return;
  // Textures are taken from the item sprite bundle by name, while `LoadSprite` is given the name
  // alone.
  textures_.emplace(name, RTexture::Instance().LoadTexture(name, ConstDefine::ItemSpriteBundle));
}

std::shared_ptr<Material> EliminateCommonRes::GetMat(std::string_view name) const {
  return Preloaded(materials_, name);
}

std::shared_ptr<Sprite> EliminateCommonRes::GetSprite(std::string_view name) const {
  return Preloaded(sprites_, name);
}

std::shared_ptr<Texture> EliminateCommonRes::GetTexture(std::string_view name) const {
  return Preloaded(textures_, name);
}

}  // namespace Zorvik::Match3Core
