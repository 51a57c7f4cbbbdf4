/*
 * Owns a texture and, once asked for, a framebuffer that draws into it. Both belong to the context
 * generation noted at construction. Uploading and binding leave the texture bound to the active
 * unit, and the wrap mode is remembered to skip needless calls.
 */
#include "engine/render/gl/TextureObject.h"

#include <cstdint>
#include <vector>

#include "engine/render/gl/Context.h"

namespace Engine::Gl {

TextureObject::TextureObject(int width, int height, TextureFormat format, const void* pixels)
    : TextureObject(width, height, format) {
  // New storage has undefined contents, so clearing means uploading zeros. Four bytes per texel
  // are enough for either format.
  const std::vector<std::uint32_t> clear(pixels ? 0 : width * height);
  SetRows(0, height, pixels ? pixels : clear.data());
}

TextureObject::TextureObject(int width, int height, TextureFormat format)
    : generation_(Context::Generation()), width_(width), layout_(format == TextureFormat::Alpha ? GL_RED : GL_RGBA) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexStorage2D(GL_TEXTURE_2D, 1, layout_ == GL_RED ? GL_R8 : GL_RGBA8, width, height);
  // At half the art's density bilinear filtering already averages every texel. Mipmaps would add a third to the
  // memory, and blending between them doubles the cost of a pixel in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Spreads the one channel over all four: a stored 0.5 reads as (0.5, 0.5, 0.5, 0.5),
  // half-transparent white when premultiplied, instead of (0.5, 0, 0, 1).
  if (layout_ == GL_RED) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

TextureObject::~TextureObject() {
  // After a context change the same ids may name objects of the new context, which must not be
  // deleted.
  if (!IsValid()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &id_);
}

bool TextureObject::IsValid() const {
  return generation_ == Context::Generation();
}

void TextureObject::SetRows(int first, int count, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are packed tightly. With the default alignment of 4, one-byte rows of width 5 would be
  // read 8 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, count, layout_, GL_UNSIGNED_BYTE, pixels);
}

void TextureObject::Bind(WrapMode wrap) {
  glBindTexture(GL_TEXTURE_2D, id_);
  if (wrap == wrap_) return;
  wrap_ = wrap;
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

GLuint TextureObject::Framebuffer() {
  // Made at the first request, which also leaves it bound.
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  }
  return framebuffer_;
}

}  // namespace Engine::Gl
