/*
 * Looks the name up among the raw assets before loading it, and changes the image only once a
 * texture is in hand.
 */
#include "story/books/BookPictures.h"

#include "core/resource/RTexture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/RawData.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/RawImage.h"

namespace Zorvik::UI {

bool ShowBookPicture(const Ref<RawImage>& image, std::string_view name) {
  if (!image || name.empty()) return false;
  if (!Assets::Find<RawData>(name)) {
    Log::Warning("there is no book picture {}", name);
    return false;
  }
  auto texture = RTexture::Instance().LoadWebp(name);
  // A picture that exists but does not load also answers false, with the image unchanged.
  if (!texture) return false;
  image->SetTexture(std::move(texture));
  image->GetNode().SetActive(true);
  return true;
}

}  // namespace Zorvik::UI
