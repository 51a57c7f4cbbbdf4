#include "engine/render/RenderTexture.h"

#include <utility>

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Half a minute: a board's effects come every few seconds, and fresh memory for a picture costs software GL as much
// as drawing one.
constexpr int kMaxIdleFrames = 1800;

struct Pooled {
  std::shared_ptr<RenderTexture> texture;
  int idleFrames = 0;
};

std::vector<Pooled> pool;

const World::Hook kHook(Stage::ShutDown, [] { pool.clear(); });

}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, TextureFormat::Rgba, "render texture") {}

std::shared_ptr<RenderTexture> RenderTexture::ScreenSized() {
  return std::make_shared<RenderTexture>(Screen::PixelSize().x, Screen::PixelSize().y);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height) {
  for (auto& [texture, idleFrames] : pool) {
    if (texture.use_count() == 1 && texture->Width() == width && texture->Height() == height) {
      idleFrames = 0;
      return texture;
    }
  }
  return pool.emplace_back(Pooled{std::make_shared<RenderTexture>(width, height)}).texture;
}

void RenderTexture::AgeTemporaries() {
  const glm::ivec2 screenSize = Screen::PixelSize();
  // Dragging the window's edge would otherwise pile up a set for every size on the way.
  static glm::ivec2 lastScreenSize = screenSize;
  if (std::exchange(lastScreenSize, screenSize) != screenSize) pool.clear();
  for (Pooled& entry : pool) ++entry.idleFrames;
  std::erase_if(pool, [](const Pooled& entry) { return entry.idleFrames > kMaxIdleFrames; });
}

}  // namespace Engine
