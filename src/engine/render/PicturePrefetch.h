#pragma once

#include <memory>
#include <vector>

namespace Engine {

class Template;
class Texture;

/// Starts decoding the pictures that a template's sprites and textures are cut from, so that the first frame that
/// shows what it makes has only to send them to the GPU: for a window the game knows it is about to open. Assets are
/// only cached while in use, so the caller keeps the textures until the window is shown.
std::vector<std::shared_ptr<Texture>> PrefetchPictures(const Template& source);

}  // namespace Engine
