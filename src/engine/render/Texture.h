#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Engine {

class AssetSource;
class Bitmap;
class DecodeJob;
namespace Gl {
class TextureObject;
}

/// `Rgba` has four bytes a texel, with straight alpha. `Alpha` has one, and draws as white of that opacity.
enum class TextureFormat { Rgba, Alpha };
ENGINE_ENUM(WrapMode, Clamp, Repeat);

/// A block of texels, counted from the top left.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// A picture to draw with. It is decoded and sent to the GPU when first drawn, and only the GPU keeps the pixels.
/// `Prefetch` decodes a file picture ahead on another thread; once decoded, it is sent to the GPU a few rows a frame
/// before painting, so that the frame that first draws it has little or nothing left to do.
/// Once the GPU copies of pictures from files pass a budget, those that have not been drawn for a while are let go,
/// the least recently drawn first, and decoded again should they be drawn again.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
  static constexpr std::string_view kAssetKind = "Texture";
  static std::shared_ptr<Texture> Load(const AssetSource& source);
  /// From the bytes of a PNG, WebP or JPEG file.
  static std::shared_ptr<Texture> FromFileBytes(std::string name, std::string bytes);

  /// A clear texture to fill with `SetPixels`.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  Rect UvOf(TexelRect area) const;
  bool Contains(TexelRect area) const;

  void SetWrap(WrapMode wrap) { wrap_ = wrap; }
  WrapMode Wrap() const { return wrap_; }

  /// Replaces `area` with tightly packed rows, the top one first. Not for a texture that came from a file.
  void SetPixels(TexelRect area, std::span<const std::uint8_t> pixels);
  void SetPixels(std::span<const std::uint8_t> pixels) { SetPixels({0, 0, width_, height_}, pixels); }

  /// For the drawing code: the GPU's copy, brought up to date.
  Gl::TextureObject& Upload() const;
  bool HasGpuCopy() const { return object_ && !sending_; }
  /// All of them once it is on the GPU, fewer while a picture decoded ahead is on its way there.
  int RowsOnGpu() const { return !object_ ? 0 : sending_ ? sentRows_ : height_; }
  /// Starts decoding a file picture that has no GPU copy, so that it is ready when drawn. Does nothing otherwise, or
  /// while frames are not painted.
  void Prefetch() const;

  /// Lets go of the GPU copies of file pictures beyond the budget. Runs at the end of each frame.
  static void ReleaseIdle();
  /// Sends the pictures decoded ahead to the GPU, up to a few MiB of rows. Runs before each frame is painted.
  static void UploadAhead();

private:
  std::size_t RowBytes() const;
  void Release() const;
  /// Takes the picture decoded ahead and makes room for it on the GPU; false if it could not be decoded.
  bool StartSending() const;
  /// Sends up to `rows` more rows of it; true once the whole picture is on the GPU.
  bool SendRows(int rows) const;
  void BecomeResident() const;

  std::string name_;
  int width_;
  int height_;
  TextureFormat format_;
  WrapMode wrap_ = WrapMode::Clamp;
  std::function<Bitmap()> decode_;
  std::vector<std::uint8_t> pixels_;  // Of a run-time texture: premultiplied, the bottom row first.
  mutable int staleFrom_ = 0;         // The rows of `pixels_` that the GPU lacks.
  mutable int staleTo_ = 0;
  mutable std::unique_ptr<Gl::TextureObject> object_;
  mutable std::shared_ptr<DecodeJob> pending_;  // The decode that `Prefetch` started.
  mutable std::unique_ptr<Bitmap> sending_;     // Decoded ahead, and on its way to the GPU.
  mutable int sentRows_ = 0;
  mutable int drawnFrame_ = 0;
};

}  // namespace Engine
