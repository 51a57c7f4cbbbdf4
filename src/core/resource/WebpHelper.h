#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Engine {
class RawImage;
class Texture;
struct RawData;
}  // namespace Engine

namespace Zorvik::Resource::WebpHelper {

/// A texture named like the asset; null, with the reason logged, when the bytes are no picture.
std::shared_ptr<Texture> LoadWebp(const RawData& asset);
/// Shows the resource "origin", a PNG or JPEG picture.
void LoadOrigin(RawImage& image);

}  // namespace Zorvik::Resource::WebpHelper
