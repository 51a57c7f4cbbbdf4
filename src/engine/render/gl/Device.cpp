/*
 * Draws lists of batches, and passes from a texture to a surface, through one pair of buffers that
 * stay bound. `Draw` and `Blit` take the same path: bind the surface, send the vertices and
 * indices, let `Prepare` choose the program and blending, then `Submit`. Compiled programs are
 * kept for as long as the context's generation lasts. Counts and listed calls add up over draws
 * until they are taken.
 */
#include "engine/render/gl/Device.h"

#include <cstddef>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Context.h"

namespace Engine::Gl {
namespace {

// `offset` is in bytes within the buffer bound to `GL_ARRAY_BUFFER` at the time of the call, so
// that buffer has to be bound first.
void DescribeAttribute(GLuint location, int floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

// Replaces the whole storage of both buffers, so draws already issued keep their own data. The
// buffers' names stay the same, and with them the attributes described in the constructor.
void Send(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// Source colors count as premultiplied. For `Normal`, 0.5 at alpha 0.5 over 0.8 gives 0.5 + 0.8 *
// 0.5 = 0.9. For `Multiply`, 0.25 at alpha 0.5 over 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6.
// `Additive` and `Multiply` leave the target's alpha as it was.
void SetBlend(BlendMode blend) {
  glEnable(GL_BLEND);
  switch (blend) {
    case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case BlendMode::Opaque: return glDisable(GL_BLEND);
  }
}

}  // namespace

Device& Device::Get() {
  static std::optional<Device> device;
  // Comes before the comparison, since making a context changes the generation.
  Context::Require();
  if (!device || device->generation_ != Context::Generation()) device.emplace();
  return *device;
}

Device::Device() : generation_(Context::Generation()) {
  constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
  white_.SetPixels(kWhite);
  for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
  }
  // The locations and sizes have to match the inputs declared in `kVertexCode`.
  DescribeAttribute(0, 2, offsetof(Vertex, position));
  DescribeAttribute(1, 2, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, offsetof(Vertex, color));
  glDisable(GL_DITHER);
}

void Device::Draw(const DrawList& list, const Mat4& worldToClip, const Surface& surface) {
  if (list.Batches().empty()) return;
  surface.Bind();
  Send(list.Vertices(), list.Indices());
  // Taken before this list adds its calls, so that `KeepCall` can turn a batch number into a place
  // in `calls_`.
  listStart_ = static_cast<int>(calls_.size());
  for (int index = 0; index < std::ssize(list.Batches()); ++index) {
    const DrawList::Batch& batch = list.Batches()[index];
    surface.Clip(BoundsOf(worldToClip, batch.clip));
    const BlendMode blend = batch.material ? batch.material->Blend() : BlendMode::Normal;
    const Program& program = Prepare(batch, 0, blend, worldToClip);
    // Has to follow `Prepare`, which puts the program in use and picks the masked variant by this
    // same test.
    if (batch.mask >= 0) program.SetMask(list.Masks()[batch.mask]);
    Submit(batch);
    if (keepsCalls_) KeepCall(list, index);
  }
}

// The corners are in clip space already. Coordinates grow with them, so the visible part, from -1
// to 1, still takes in the source from 0 to 1.
void Device::Blit(const Texture& source, const Surface& surface, const Material* material, int pass) {
  // One triangle that covers the surface has no seam to shade twice.
  static const Vertex kCorners[] = {{{-1, -1}, {0, 0}}, {{3, -1}, {2, 0}}, {{-1, 3}, {0, 2}}};
  static constexpr std::uint32_t kIndices[] = {0, 1, 2};
  Blit(source, surface, material, pass, kCorners, kIndices);
}

void Device::Blit(const Texture& source, const Surface& surface, const Material* material, int pass, const Rect& area) {
  // One fraction gives both place and texture coordinate, so `area` shows the matching part of the
  // source: 0.25 lands at 0.25 * 2 - 1 = -0.5 and samples at 0.25.
  const auto corner = [&](float x, float y) { return Vertex{Vec2(x, y) * 2.0f - 1.0f, {x, y}}; };
  const Vertex corners[] = {corner(area.min.x, area.min.y), corner(area.max.x, area.min.y),
                            corner(area.min.x, area.max.y), corner(area.max.x, area.max.y)};
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 1, 3};
  Blit(source, surface, material, pass, corners, kIndices);
}

void Device::Blit(const Texture& source, const Surface& surface, const Material* material, int pass,
                  std::span<const Vertex> corners, std::span<const std::uint32_t> indices) {
  const DrawList::Batch batch{
      .texture = &source, .material = material, .indexCount = static_cast<std::uint32_t>(indices.size())};
  surface.Bind();
  Send(corners, indices);
  // `Opaque` overwrites what the surface holds, unless the shader's pass names a blend of its own.
  Prepare(batch, pass, BlendMode::Opaque, Mat4(1));
  Submit(batch);
  if (keepsCalls_) {
    calls_.push_back({.texture = source.Name(),
                      .material = material ? material->Name() : "",
                      .triangles = static_cast<int>(indices.size() / 3),
                      .isPostEffect = true});
  }
}

Graphics::FrameStats Device::TakeStats() {
  return std::exchange(stats_, {});
}

std::vector<Graphics::DrawCall> Device::TakeCalls() {
  return std::exchange(calls_, {});
}

// `sameAs` counts batches within the list, while the record counts from the start of `calls_`:
// with 5 calls kept before this list, batch 2 becomes 7. This holds because `Draw` keeps one call
// for each batch, in order.
void Device::KeepCall(const DrawList& list, int batch) {
  const DrawList::Batch& drawn = list.Batches()[batch];
  const DrawList::Split split = list.SplitOf(batch);
  calls_.push_back({.texture = drawn.texture ? drawn.texture->Name() : white_.Name(),
                    .material = drawn.material ? drawn.material->Name() : "",
                    .clip = drawn.clip,
                    .bounds = list.AreaOf(batch),
                    .triangles = static_cast<int>(drawn.indexCount / 3),
                    .isMasked = drawn.mask >= 0,
                    .newTexture = split.texture,
                    .newMaterial = split.material,
                    .newClip = split.clip,
                    .newMask = split.mask,
                    .sameAs = split.sameAs < 0 ? -1 : listStart_ + split.sameAs});
}

// Programs are found by their code, so shaders with equal code share one, and masked and plain
// variants are kept apart.
const Program& Device::ProgramFor(std::string_view name, std::string_view code, bool isMasked) {
  auto& programs = programs_[isMasked];
  auto found = programs.find(code);
  if (found == programs.end()) {
    // The empty entry goes in before compiling and stays if that fails, so the same code is not
    // compiled again on each draw.
    found = programs.emplace(code, std::nullopt).first;
    Guarded([&] { found->second.emplace(name, code, isMasked); });
  }
  // Should the default code itself fail, `value()` throws here instead of the function calling
  // itself without end.
  if (found->second || code == Program::kDefaultCode) return found->second.value();
  return ProgramFor(name, Program::kDefaultCode, isMasked);
}

const Program& Device::Prepare(const DrawList::Batch& batch, int pass, BlendMode blend, const Mat4& worldToClip) {
  const Shader* shader = batch.material ? batch.material->GetShader().get() : nullptr;
  const bool isMasked = batch.mask >= 0;
  const Program& program = shader ? ProgramFor(shader->Name(), shader->GetPass(pass).code, isMasked)
                                  : ProgramFor("default", Program::kDefaultCode, isMasked);
  program.Use(worldToClip, batch, white_);
  // A blend set on the shader's pass wins over the one that the caller gives.
  SetBlend(shader ? shader->GetPass(pass).blend.value_or(blend) : blend);
  return program;
}

void Device::Submit(const DrawList::Batch& batch) {
  // `firstIndex` counts indices but GL wants bytes: 6 becomes 24.
  const auto* const offset = reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t));
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, offset);
  ++stats_.drawCalls;
  stats_.triangles += batch.indexCount / 3;
}

}  // namespace Engine::Gl
