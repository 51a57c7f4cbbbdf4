/*
 * Converts between encoded pictures and rows of RGBA pixels. `Decode` first calls `Measure`, which
 * recognises the format by its first bytes and checks the size, then allocates the bitmap and lets
 * the decoder for that format fill it. WebP goes through libwebp, PNG and JPEG through stb. The
 * decoders rely on the bitmap already having the picture's size.
 */
#include "engine/assets/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>
#include <webp/decode.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr std::string_view kWebpSignature = "RIFF";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
// A PNG starts with 8 bytes of signature, then the 4 of length and 4 of type of its header chunk,
// so the width stands at 16 and the height at 20.
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;

const std::uint8_t* Data(std::string_view bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

Bitmap::Size Checked(int width, int height) {
  if (std::min(width, height) < 0 || std::max(width, height) > Bitmap::kMaxSide) {
    throw Error("UnsupportedSize {} x {}", width, height);
  }
  return {width, height};
}

void CheckWebp(VP8StatusCode status) {
  // Indexed by the status code, so the order must follow that of `VP8StatusCode`.
  static constexpr std::array kNames = {
      "Ok",        "OutOfMemory", "InvalidParam", "BitstreamError", "UnsupportedFeature",
      "Suspended", "UserAbort",   "NotEnoughData"};
  if (status != VP8_STATUS_OK) throw Error("{}", kNames.at(status));
}

// The bytes 00 00 01 02 give 258. A value with the top bit set turns negative, which `Checked`
// then rejects.
int BigEndianAt(std::string_view bytes, std::size_t offset) {
  if (bytes.size() < offset + 4) throw Error("NotEnoughData");
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
  return static_cast<int>(value);
}

void DecodeWebp(std::string_view bytes, Bitmap& bitmap) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) CheckWebp(VP8_STATUS_INVALID_PARAM);
  config.output.colorspace = MODE_RGBA;
  // The decoder writes straight into the bitmap's own memory, within the row length and total size
  // given below.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.Pixels().data()), bitmap.Width() * kChannels,
                          bitmap.Pixels().size_bytes()};
  CheckWebp(WebPDecode(Data(bytes), bytes.size(), &config));
}

void DecodePngOrJpeg(std::string_view bytes, Bitmap& bitmap) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
      &stbi_image_free);
  // Both sides must match before the copy, because its length comes from the bitmap and not from
  // what stb decoded.
  if (!pixels || width != bitmap.Width() || height != bitmap.Height()) throw Error("BitstreamError");
  std::memcpy(static_cast<void*>(bitmap.Pixels().data()), pixels.get(), bitmap.Pixels().size_bytes());
}

}  // namespace

// `size_` is declared before `pixels_`, so the sides are checked before any memory is asked for.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : size_(Checked(width, height)), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap::Size Bitmap::Measure(std::string_view bytes) {
  if (bytes.starts_with(kWebpSignature)) {
    WebPBitstreamFeatures features;
    CheckWebp(WebPGetFeatures(Data(bytes), bytes.size(), &features));
    return Checked(features.width, features.height);
  }
  if (bytes.starts_with(kPngSignature)) {
    return Checked(BigEndianAt(bytes, kPngWidthOffset), BigEndianAt(bytes, kPngHeightOffset));
  }
  // The size in a JPEG has no fixed offset, so stb has to look for it.
  int width = 0, height = 0;
  if (!bytes.starts_with(kJpegSignature) ||
      !stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr)) {
    throw Error("BitstreamError");
  }
  return Checked(width, height);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  const Size size = Measure(bytes);
  Bitmap bitmap(size.width, size.height);
  if (bytes.starts_with(kWebpSignature)) {
    DecodeWebp(bytes, bitmap);
  } else {
    DecodePngOrJpeg(bytes, bitmap);
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string png;
  // The encoder passes its output to this function, which appends so that the output may come in
  // several pieces.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
  };
  if (IsEmpty() || !stbi_write_png_to_func(append, &png, Width(), Height(), kChannels, pixels_.data(), 0)) {
    throw Error("a picture of {} x {} cannot be encoded", Width(), Height());
  }
  return png;
}

void Bitmap::FlipVertically() {
  // A bitmap of width 0 may still have a height, and `At` would then index an empty vector.
  if (IsEmpty()) return;
  // Rows are swapped in pairs from the outside in. With 5 rows, 0 swaps with 4 and 1 with 3, and
  // row 2 stays.
  for (int y = 0; y < Height() / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + Width(), &At(0, Height() - 1 - y));
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels_) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51, where plain
    // division would give 50.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

}  // namespace Engine
