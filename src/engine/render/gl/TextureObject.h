#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace Engine::Gl {

/// A texture on the GPU. Pixels are premultiplied, with the bottom row first.
class TextureObject {
public:
  /// Clear when `pixels` is null.
  TextureObject(int width, int height, TextureFormat format, const void* pixels);
  /// With texels undefined until `SetRows` gives them.
  TextureObject(int width, int height, TextureFormat format);
  TextureObject(const TextureObject&) = delete;
  TextureObject& operator=(const TextureObject&) = delete;
  ~TextureObject();

  /// False once its context has gone.
  bool IsValid() const;
  void SetRows(int first, int count, const void* pixels);
  /// To the active texture unit.
  void Bind(WrapMode wrap);
  GLuint Framebuffer();

private:
  int generation_;
  int width_;
  GLenum layout_;
  GLuint id_ = 0;
  GLuint framebuffer_ = 0;
  WrapMode wrap_ = WrapMode::Repeat;  // What OpenGL starts with.
};

}  // namespace Engine::Gl
