#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One pixel, with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows of RGBA pixels, the top row first.
class Bitmap {
public:
  static constexpr int kMaxSide = 8192;
  /// This much of a PNG or WebP file is enough for `Measure`.
  static constexpr std::size_t kHeaderBytes = 64;

  struct Size {
    int width = 0, height = 0;

    bool operator==(const Size&) const = default;
  };

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads WebP, PNG or JPEG. Throws an `Error` whose text is the decoder's name for the fault.
  static Bitmap Decode(std::string_view bytes);
  /// The size without decoding; throws like `Decode`.
  static Size Measure(std::string_view bytes);
  std::string EncodePng() const;

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  bool IsEmpty() const { return pixels_.empty(); }

  /// Counted from the top left; not checked.
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  void FlipVertically();
  /// Multiplies each colour by its alpha, the form in which textures filter without dark fringes.
  void Premultiply();

  bool operator==(const Bitmap&) const = default;

private:
  Size size_;
  std::vector<Pixel> pixels_;
};

}  // namespace Engine
