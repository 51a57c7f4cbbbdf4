#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"

namespace Engine::Gl {

/// One compiled shader pass, with or without masking. The context owns the GPU's side of it.
class Program {
public:
  /// Defines `Shade` for what has no shader.
  static constexpr std::string_view kDefaultCode = "vec4 Shade() { return texture(_MainTex, uv) * color; }";

  /// Throws the compiler's message.
  Program(std::string_view name, std::string_view code, bool isMasked);

  /// Selects it and sends it everything but the mask. Null textures are white.
  void Use(const Mat4& worldToClip, const DrawList::Batch& batch, const Texture& white) const;
  void SetMask(const DrawList::Mask& mask) const;

private:
  /// What a uniform asks of the material's property of that name.
  enum class Need { Value, Values, Texture, ScaleAndOffset, TexelSize };

  struct Uniform {
    std::string property;
    Need need;
    GLenum type;
    GLint location;
    /// Of an array's elements.
    int size = 1;
  };

  void ListUniforms();

  GLuint id_;
  GLint worldToClip_ = -1;
  GLint spriteRect_ = -1;
  GLint worldToMask_ = -1;
  GLint maskRects_ = -1;
  GLint maskTexture_ = -1;
  std::vector<Uniform> uniforms_;
};

}  // namespace Engine::Gl
