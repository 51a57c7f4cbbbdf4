#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace Engine {

class Bitmap;
class Material;
class RenderTexture;
class Texture;
namespace Gl {
class Surface;
}

/// Draws the world. With no window it draws off screen, in a hidden context that it makes on first need.
/// Either way the picture has `Screen::PixelSize()` pixels.
namespace Graphics {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// One draw call of a frame, with what kept it from joining the call before it.
struct DrawCall {
  std::string texture;
  /// Of a material with a shader; empty for the default one.
  std::string material;
  /// In world units: where it may draw, and where what it draws lies. A post effect's pass has neither.
  Rect clip;
  Rect bounds;
  int triangles = 0;
  bool isMasked = false;
  bool isPostEffect = false;
  /// What differs from the call before.
  bool newTexture = false;
  bool newMaterial = false;
  bool newClip = false;
  bool newMask = false;
  /// The latest earlier call of the same camera that it could have joined but for something drawn since, or -1.
  int sameAs = -1;
};

/// Call before creating the window, which needs the flag `SDL_WINDOW_OPENGL`.
void PrepareForWindow();
/// Frames go to the middle of this window from now on, with black around them. Throws when there is no OpenGL ES 3.
void AttachWindow(SDL_Window* window);
/// Call before destroying the window.
void DetachWindow();
void SetVSync(bool on);

/// Draws every camera, then shows the frame in the window or, off screen, waits for the GPU to finish it.
void DrawFrame();
/// Draws a frame and reads it back.
Bitmap Capture();
/// With premultiplied alpha.
Bitmap ReadPixels(const RenderTexture& texture);
FrameStats LastFrame();
/// Whether each frame's calls are listed, for `LastFrameCalls`. They are not, unless asked for.
void KeepCalls(bool keeps);
std::span<const DrawCall> LastFrameCalls();

/// Covers `destination` with `source`, through a pass of the material's shader where there is one.
/// It replaces what was there, unless the pass names a blend mode.
void Blit(const Texture& source, const Gl::Surface& destination, const Material* material = nullptr, int pass = 0);
void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = 0);
/// Pixel for pixel, of the same size; cheaper than a blit without a GPU.
void Copy(const RenderTexture& source, const Gl::Surface& destination);
void Copy(const RenderTexture& source, RenderTexture& destination);
/// The same within `area` alone, in fractions of `destination` (0 to 1, y up); the rest keeps what it had.
void Blit(const Texture& source, const Gl::Surface& destination, const Material* material, int pass, const Rect& area);
void Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass, const Rect& area);

}  // namespace Graphics
}  // namespace Engine
