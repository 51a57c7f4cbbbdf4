/*
 * Paints a frame into the window or, when there is none, into a temporary texture of the screen's
 * pixel size, and passes blits and copies on to the device and surfaces. Window frames and
 * captures go through the same painter, and each paint replaces the stored statistics and calls.
 */
#include "engine/render/Graphics.h"

#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/base/FrameTrace.h"
#include "engine/platform/Screen.h"
#include "engine/render/FramePainter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Device.h"

namespace Engine::Graphics {
namespace {

FrameStats lastFrame;
std::vector<DrawCall> lastFrameCalls;
bool keepsCalls = false;

void Paint(const Gl::Surface& screen) {
  Texture::UploadAhead();
  static FramePainter painter;
  Gl::Device& device = Gl::Device::Get();
  device.KeepCalls(keepsCalls);
  painter.Paint(screen);
  lastFrame = device.TakeStats();
  lastFrameCalls = device.TakeCalls();
}

std::shared_ptr<RenderTexture> PaintOffScreen() {
  auto screen = RenderTexture::Temporary(Screen::PixelSize().x, Screen::PixelSize().y);
  Paint(Gl::Surface(*screen));
  return screen;
}

void PaintWindow() {
  const glm::ivec2 window = Gl::Context::WindowPixels();
  // The picture covers `Screen::PixelSize()`, so when the window's size differs, the whole window
  // is blackened first; otherwise the part outside the picture would keep stale pixels.
  if (window != Screen::PixelSize()) Gl::Surface::InWindow(window).Clear(Color::Black());
  Paint(Gl::Surface::InWindow(Screen::PixelSize()));
}

}  // namespace

void PrepareForWindow() {
  Gl::Context::RequestAttributes();
}

void AttachWindow(SDL_Window* window) {
  Gl::Context::Attach(window);
}

void DetachWindow() {
  Gl::Context::Detach();
}

void SetVSync(bool on) {
  Gl::Context::SetVSync(on);
}

void DrawFrame() {
  const FrameTrace::Span span("draw");
  RenderTexture::AgeTemporaries();
  if (Gl::Context::HasWindow()) {
    PaintWindow();
    const FrameTrace::Span span("presenting");
    Gl::Context::Present();
  } else {
    PaintOffScreen();
    const FrameTrace::Span span("finishing");
    // Nothing is presented here, so this waits until the GPU has completed the frame, and the span
    // around it measures that wait.
    glFinish();
  }
}

// Paints a frame of its own, so `LastFrame` and `LastFrameCalls` describe the capture afterwards.
Bitmap Capture() {
  RenderTexture::AgeTemporaries();
  // The returned pointer lives to the end of this statement, which keeps the texture alive while
  // it is read.
  Bitmap picture = ReadPixels(*PaintOffScreen());
  // Whatever alpha the cameras left, the capture comes out opaque.
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

Bitmap ReadPixels(const RenderTexture& texture) {
  return Gl::Surface(texture).Read();
}

FrameStats LastFrame() {
  return lastFrame;
}

// Takes effect at the next paint, which hands the flag to the device.
void KeepCalls(bool keeps) {
  keepsCalls = keeps;
}

// The span views the stored vector, so use or copy it before the next paint replaces the contents.
std::span<const DrawCall> LastFrameCalls() {
  return lastFrameCalls;
}

void Blit(const Texture& source, const Gl::Surface& destination, const Material* material, int pass) {
  Gl::Device::Get().Blit(source, destination, material, pass);
}

void Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass) {
  Blit(source, Gl::Surface(destination), material, pass);
}

void Copy(const RenderTexture& source, const Gl::Surface& destination) {
  destination.CopyFrom(Gl::Surface(source));
}

void Copy(const RenderTexture& source, RenderTexture& destination) {
  Copy(source, Gl::Surface(destination));
}

void Blit(const Texture& source, const Gl::Surface& destination, const Material* material, int pass, const Rect& area) {
  Gl::Device::Get().Blit(source, destination, material, pass, area);
}

void Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass, const Rect& area) {
  Blit(source, Gl::Surface(destination), material, pass, area);
}

}  // namespace Engine::Graphics
