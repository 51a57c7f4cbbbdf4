/*
 * Makes a texture from an asset's raw bytes, and puts the loose resource "origin" on an image.
 */
#include "core/resource/WebpHelper.h"

#include "engine/assets/RawData.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"

namespace Zorvik::Resource::WebpHelper {

std::shared_ptr<Texture> LoadWebp(const RawData& asset) {
  try {
    // An `Error` from the bytes becomes null here, so one bad picture doesn't interrupt the
    // caller, and `RTexture` keeps it out of its cache.
    return Texture::FromFileBytes(asset.name, asset.bytes);
  } catch (const Error& error) {
    Log::Info("Error  Webp Load Error : {}", error.what());
    return nullptr;
  }
}

void LoadOrigin(RawImage& image) {
  image.SetTexture(Resources::Load<Texture>("origin"));
}

}  // namespace Zorvik::Resource::WebpHelper
