/*
 * Looks the name up before loading it as WebP, so a missing picture costs a warning; an empty name
 * returns null without one.
 */
#include "ui/hall/HallPictures.h"

#include "core/resource/RTexture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/RawData.h"
#include "engine/base/Log.h"

namespace Zorvik::UI {

std::shared_ptr<Texture> LoadPicture(std::string_view name) {
  if (name.empty()) return nullptr;
  if (!Assets::Find<RawData>(name)) {
    Log::Warning("there is no picture {}", name);
    return nullptr;
  }
  return RTexture::Instance().LoadWebp(name);
}

}  // namespace Zorvik::UI
