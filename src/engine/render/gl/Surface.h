#pragma once

#include <GLES3/gl3.h>

#include "engine/base/Math.h"

namespace Engine {
class Bitmap;
class RenderTexture;
}  // namespace Engine

namespace Engine::Gl {

/// A rectangle of pixels to draw into: a render texture, or a part of the window.
class Surface {
public:
  explicit Surface(const RenderTexture& texture);
  /// In the middle of the window.
  static Surface InWindow(glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }

  /// Sends drawing here, unclipped.
  void Bind() const;
  /// Limits drawing to a part of the square from -1 to 1.
  void Clip(const Rect& area) const;
  void Clear(Color color) const;
  /// Both have the same size.
  void CopyFrom(const Surface& source) const;
  Bitmap Read() const;

private:
  Surface(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size)
      : framebuffer_(framebuffer), origin_(origin), size_(size) {}

  GLuint framebuffer_;
  glm::ivec2 origin_;
  glm::ivec2 size_;
};

}  // namespace Engine::Gl
