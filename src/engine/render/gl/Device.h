#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace Engine::Gl {

/// Turns draw lists into draw calls. It keeps the buffers and the compiled programs of the present context.
class Device {
public:
  /// Makes the context if need be.
  static Device& Get();

  Device();

  void Draw(const DrawList& list, const Mat4& worldToClip, const Surface& surface);
  void Blit(const Texture& source, const Surface& surface, const Material* material, int pass);
  /// Within `area`, in fractions of the surface.
  void Blit(const Texture& source, const Surface& surface, const Material* material, int pass, const Rect& area);

  /// What was drawn since the last call.
  Graphics::FrameStats TakeStats();
  /// Whether the calls are listed one by one, and the list since the last call.
  void KeepCalls(bool keeps) { keepsCalls_ = keeps; }
  std::vector<Graphics::DrawCall> TakeCalls();

private:
  /// A shader that does not compile is reported once, and the default one stands in for it.
  const Program& ProgramFor(std::string_view name, std::string_view code, bool isMasked);
  const Program& Prepare(const DrawList::Batch& batch, int pass, BlendMode blend, const Mat4& worldToClip);
  void Submit(const DrawList::Batch& batch);
  void KeepCall(const DrawList& list, int batch);
  void Blit(const Texture& source, const Surface& surface, const Material* material, int pass,
            std::span<const Vertex> corners, std::span<const std::uint32_t> indices);

  int generation_;
  Texture white_{1, 1, TextureFormat::Rgba, "white"};
  std::array<StringMap<std::optional<Program>>, 2> programs_;  // By whether masked, then by code.
  Graphics::FrameStats stats_;
  bool keepsCalls_ = false;
  std::vector<Graphics::DrawCall> calls_;
  /// Of this camera's list, the first in `calls_`.
  int listStart_ = 0;
};

}  // namespace Engine::Gl
