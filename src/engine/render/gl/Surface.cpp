/*
 * Draws into, clears, copies and reads one rectangle of a framebuffer. `Clear`, `CopyFrom` and
 * `Read` go through `Bind`, so they also change the bound framebuffer and viewport and drop the
 * clip. `Clip` acts on whatever is bound, so the same surface's `Bind` has to come before it.
 */
#include "engine/render/gl/Surface.h"

#include "engine/assets/Bitmap.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/TextureObject.h"

namespace Engine::Gl {

Surface::Surface(const RenderTexture& texture)
    : Surface(texture.Upload().Framebuffer(), {0, 0}, {texture.Width(), texture.Height()}) {}

Surface Surface::InWindow(glm::ivec2 size) {
  return {0, (Context::WindowPixels() - size) / 2, size};
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(origin_.x, origin_.y, size_.x, size_.y);
  glDisable(GL_SCISSOR_TEST);
}

// Rounds the corners, not the size, so areas that share an edge meet without gap or overlap. At a
// width of 200, x from -0.5 to 1 becomes pixels 50 to 200.
void Surface::Clip(const Rect& area) const {
  const auto toPixel = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(point * 0.5f + 0.5f, 0.0f, 1.0f) * Vec2(size_)));
  };
  const glm::ivec2 from = toPixel(area.min);
  const glm::ivec2 size = toPixel(area.max) - from;
  if (size == size_) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(origin_.x + from.x, origin_.y + from.y, size.x, size.y);
}

void Surface::Clear(Color color) const {
  Bind();
  // `glClear` ignores the viewport; without the scissor it would also wipe the window around a
  // centred surface.
  if (origin_ != glm::ivec2(0)) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin_.x, origin_.y, size_.x, size_.y);
  }
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::CopyFrom(const Surface& source) const {
  Bind();
  // `Bind` set the read side too, so only that half is redirected.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_);
  const glm::ivec2 sourceEnd = source.origin_ + size_;
  const glm::ivec2 end = origin_ + size_;
  glBlitFramebuffer(source.origin_.x, source.origin_.y, sourceEnd.x, sourceEnd.y, origin_.x, origin_.y, end.x, end.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Surface::Read() const {
  Bind();
  Bitmap bitmap(size_.x, size_.y);
  glReadPixels(origin_.x, origin_.y, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  // OpenGL returns the bottom row first.
  bitmap.FlipVertically();
  return bitmap;
}

}  // namespace Engine::Gl
