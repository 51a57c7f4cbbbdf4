/*
 * Packs the distance field of a glyph into one texture on its first lookup and answers later
 * lookups from a map. Fields fill shelves from left to right; when the next field no longer fits
 * below the side length, texture, map and shelf start anew together.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/scene/World.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

const World::Hook kResetHook(Stage::ShutDown, [] { GlyphAtlas::Shared() = {}; });

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph) {
  if (!glyph.face) return {};
  const std::pair key(glyph.face, glyph.index);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry = Add(DistanceField::Of(glyph.face->Outline(glyph.index, kTexelsPerEm)));
  // Stored after `Add`, which may empty the map. A blank is stored too, so its outline is not made
  // again.
  entries_.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const DistanceField& field) {
  if (field.values.empty()) return {};
  // A field 40 wide at 2020 would pass 2048, so it opens a shelf past the tallest field of this
  // one.
  if (shelf_.width + field.width > kSide) shelf_ = {.y = shelf_.y + shelf_.height};
  if (!texture_ || shelf_.y + field.height > kSide) StartAfresh();

  const TexelRect area{shelf_.width, shelf_.y, field.width, field.height};
  shelf_.width += field.width;
  shelf_.height = std::max(shelf_.height, field.height);
  texture_->SetPixels(area, field.values);
  return {texture_.get(), {field.origin, field.origin + Vec2(field.width, field.height)}, texture_->UvOf(area)};
}

void GlyphAtlas::StartAfresh() {
  // This frame's draw list may still point to the old texture.
  if (texture_) World::FreeAtEndOfFrame(std::move(texture_));
  texture_ = std::make_shared<Texture>(kSide, kSide, TextureFormat::Alpha, "Glyphs");
  entries_.clear();
  shelf_ = {};
}

}  // namespace Engine
