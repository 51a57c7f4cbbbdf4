/*
 * Builds a GL program around a shader's fragment code, which supplies `Shade()`, and gives it its
 * values for each batch. The constructor compiles, links and lists the uniforms in use, sorting
 * them by type and name ending into kinds of need. `Use` then meets each need from the batch and
 * its material, with a white texture where there is none. `SetMask` is for programs built as
 * masked, and has to come after `Use`, because uniforms go to the program in use.
 */
#include "engine/render/gl/Program.h"

#include <glm/matrix.hpp>

#include "engine/base/Error.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/TextureObject.h"

namespace Engine::Gl {
namespace {

// Kept for the mask: `Use` counts up before binding, so a shader's own textures start at unit 1.
constexpr int kMaskUnit = 0;
constexpr int kMaxMessageLength = 1024;
constexpr std::string_view kScaleAndOffsetSuffix = "_ST";
constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
constexpr std::string_view kArraySuffix = "[0]";

// The engine's own names start with "engine", to keep clear of a shader's.
constexpr std::string_view kVertexCode = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 engineWorldToClip;
out vec2 uv;
out vec4 color;
#if MASKED
uniform mat4 engineWorldToMask;
out vec2 engineMaskPoint;
#endif
void main() {
  gl_Position = vec4((engineWorldToClip * vec4(position, 0.0, 1.0)).xy, 0.0, 1.0);
  uv = vertexUv;
  color = vertexColor;
#if MASKED
  engineMaskPoint = (engineWorldToMask * vec4(position, 0.0, 1.0)).xy;
#endif
})";

constexpr std::string_view kFragmentCode = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
out vec4 engineResult;
vec4 Shade();
#if MASKED
in vec2 engineMaskPoint;
uniform sampler2D engineMaskTexture;
uniform vec4 engineMaskRects[3];  // The middle slice in the rectangle and in the sprite; the sprite in its texture.
void main() {
  vec2 p = engineMaskPoint;
  vec4 from = engineMaskRects[0], to = engineMaskRects[1], area = engineMaskRects[2];
  vec2 inSprite = to.xy * clamp(p / max(from.xy, 1e-5), 0.0, 1.0) +
                  (to.zw - to.xy) * clamp((p - from.xy) / max(from.zw - from.xy, 1e-5), 0.0, 1.0) +
                  (1.0 - to.zw) * clamp((p - from.zw) / max(1.0 - from.zw, 1e-5), 0.0, 1.0);
  float cover = texture(engineMaskTexture, mix(area.xy, area.zw, inSprite)).a;
  engineResult = Shade() * cover * float(p == clamp(p, 0.0, 1.0));
}
#else
void main() { engineResult = Shade(); }
#endif
#line 1
)";

/// Gives the compiler's message.
std::string AddStage(GLuint program, GLenum stage, std::string_view code, bool isMasked) {
  // Software rendering converts back and forth for lower precisions, so they are slower.
  const std::string source = fmt::format(
      "#version 300 es\n#define MASKED {:d}\nprecision highp float;\nprecision highp sampler2D;{}", isMasked, code);
  const char* const text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char message[kMaxMessageLength] = {};
  glGetShaderInfoLog(shader, kMaxMessageLength, nullptr, message);
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it while it is attached to the program.
  glDeleteShader(shader);
  return message;
}

void BindTexture(GLint location, int unit, const Texture& texture) {
  // Choosing the unit comes first, as binding acts on the active one. The sampler uniform then
  // gets the unit's number, not the texture's.
  glActiveTexture(GL_TEXTURE0 + unit);
  texture.Upload().Bind(texture.Wrap());
  glUniform1i(location, unit);
}

// Sends as many components as the type holds, from `value.x` on. Types not listed here are passed
// over.
void SendValue(GLint location, GLenum type, Vec4 value) {
  switch (type) {
    case GL_INT:
    case GL_BOOL: return glUniform1i(location, RoundToInt(value.x));
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
  }
}

/// The whole array, so that a shorter list leaves no values of the material drawn before.
void SendVectors(GLint location, int size, std::span<const Vec4> values) {
  // Values beyond `size` are dropped: of 10 for an array of 8, the last 2. An active uniform has
  // at least one element, so `sent[0]` exists.
  std::vector<Vec4> sent(static_cast<std::size_t>(size), Vec4(0));
  std::ranges::copy(values.first(std::min(values.size(), sent.size())), sent.begin());
  glUniform4fv(location, size, &sent[0].x);
}

Vec4 Corners(const Rect& rect) {
  return {rect.min, rect.max};
}

}  // namespace

Program::Program(std::string_view name, std::string_view code, bool isMasked) : id_(glCreateProgram()) {
  AddStage(id_, GL_VERTEX_SHADER, kVertexCode, isMasked);
  const std::string message = AddStage(id_, GL_FRAGMENT_SHADER, fmt::format("{}{}", kFragmentCode, code), isMasked);
  glLinkProgram(id_);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
  // Linking also fails when a stage did not compile, so this one test covers both, and the error
  // carries the fragment stage's message along with the linker's.
  if (!isLinked) {
    char linkMessage[kMaxMessageLength] = {};
    glGetProgramInfoLog(id_, kMaxMessageLength, nullptr, linkMessage);
    // No destructor runs for an object whose constructor throws.
    glDeleteProgram(id_);
    throw Error("shader \"{}\": {}{}", name, message, linkMessage);
  }
  // A name that the program does not use gives -1, which GL ignores when a value is sent. So a
  // plain program needs no special case for the mask's names, nor does a shader without the
  // sprite's rectangle.
  worldToClip_ = glGetUniformLocation(id_, "engineWorldToClip");
  worldToMask_ = glGetUniformLocation(id_, "engineWorldToMask");
  maskRects_ = glGetUniformLocation(id_, "engineMaskRects");
  maskTexture_ = glGetUniformLocation(id_, "engineMaskTexture");
  spriteRect_ = glGetUniformLocation(id_, Shader::kSpriteRect);
  ListUniforms();
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (int index = 0; index < count; ++index) {
    char buffer[kMaxMessageLength] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, index, kMaxMessageLength, nullptr, &size, &type, buffer);
    std::string_view name = buffer;
    // These are set apart from the material's values, by `Use` and `SetMask`.
    if (name.starts_with("engine") || name == Shader::kSpriteRect) continue;

    // The type decides only when no ending below does.
    Need need = type == GL_SAMPLER_2D ? Need::Texture : Need::Value;
    // GL reports an array under the name of its first element, as in "name[0]"; the material knows
    // it without the brackets.
    if (name.ends_with(kArraySuffix)) {
      if (type != GL_FLOAT_VEC4) throw Error("{}: of the arrays, a shader may have only vec4 ones", name);
      need = Need::Values;
      name.remove_suffix(kArraySuffix.size());
    } else if (name.ends_with(kScaleAndOffsetSuffix)) {
      need = Need::ScaleAndOffset;
      name.remove_suffix(kScaleAndOffsetSuffix.size());
    } else if (name.ends_with(kTexelSizeSuffix)) {
      need = Need::TexelSize;
      name.remove_suffix(kTexelSizeSuffix.size());
    }
    // The location is looked up by the full name from GL, while the shortened one is kept for
    // asking the material. `_MainTex_ST` thus asks for the scale and offset of `_MainTex`.
    uniforms_.push_back({std::string(name), need, type, glGetUniformLocation(id_, buffer), size});
  }
}

void Program::Use(const Mat4& worldToClip, const DrawList::Batch& batch, const Texture& white) const {
  static const Material kBlank;
  const Material& material = batch.material ? *batch.material : kBlank;
  const auto textureOf = [&](const std::string& name) -> const Texture& {
    // The main texture comes from the batch, even if the material has one under that name.
    const Texture* texture = name == Material::kMainTexture ? batch.texture : material.GetTexture(name).get();
    return texture ? *texture : white;
  };

  glUseProgram(id_);
  glUniformMatrix4fv(worldToClip_, 1, GL_FALSE, &worldToClip[0].x);
  SendValue(spriteRect_, GL_FLOAT_VEC4, Corners(batch.spriteRect));
  int unit = kMaskUnit;
  for (const auto& [name, need, type, location, size] : uniforms_) {
    switch (need) {
      case Need::Value: SendValue(location, type, material.GetVector(name)); break;
      case Need::Values: SendVectors(location, size, material.GetVectors(name)); break;
      case Need::Texture: BindTexture(location, ++unit, textureOf(name)); break;
      // For a texture of 256 by 128 this is (1/256, 1/128, 256, 128).
      case Need::TexelSize: SendValue(location, type, {1.0f / textureOf(name).Size(), textureOf(name).Size()}); break;
      case Need::ScaleAndOffset:
        SendValue(location, type, {material.GetTextureScale(name), material.GetTextureOffset(name)});
        break;
    }
  }
}

void Program::SetMask(const DrawList::Mask& mask) const {
  // The product takes the unit square to the mask's place in the world, so its inverse takes world
  // points to 0 to 1 across the mask. With no transform and a rectangle from (10, 20) to (30, 60),
  // the point (20, 30) becomes (0.5, 0.25).
  const Mat4 worldToMask = glm::inverse(Flatten(mask.world) * UnitSquareTo(mask.rect));
  const NineSlice slice = Slice(*mask.sprite, mask.rect, mask.borderScale);
  // The order is that of `engineMaskRects` in `kFragmentCode`, which reads them by index.
  const Vec4 rects[] = {Corners(slice.inRect), Corners(slice.inSprite), Corners(mask.sprite->uv)};
  glUniformMatrix4fv(worldToMask_, 1, GL_FALSE, &worldToMask[0].x);
  glUniform4fv(maskRects_, std::size(rects), &rects[0].x);
  BindTexture(maskTexture_, kMaskUnit, *mask.sprite->texture);
}

}  // namespace Engine::Gl
