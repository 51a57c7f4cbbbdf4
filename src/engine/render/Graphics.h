#pragma once

struct SDL_Window;

namespace Engine {

class Bitmap;
class Material;
class RenderTexture;
class Texture;

/// Draws the world. With no window it draws off screen, in a hidden context that it makes on first need.
/// Either way the picture has `Screen::PixelSize()` pixels.
namespace Graphics {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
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

/// Covers `destination` with `source`, through a pass of the material's shader where there is one.
/// It replaces what was there, unless the pass names a blend mode.
void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = 0);

}  // namespace Graphics
}  // namespace Engine
