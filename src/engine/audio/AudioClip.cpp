/*
 * Keeps an Ogg Vorbis file as it is and works out its length from the headers alone, without
 * decoding. The sample rate comes from the first page, and CountSamples walks the pages for the
 * largest sample count. Dividing the two gives seconds: 88200 samples at 44100 a second last 2.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>

#include "engine/assets/AssetSource.h"

namespace Engine {
namespace {

// An Ogg file is a row of pages, each with a header, a table of segment sizes and the segments.
constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kSampleCountOffset = 6;
constexpr std::size_t kPageHeaderSize = 27;  // Its last byte is the number of segments.
constexpr std::string_view kVorbisMark = "\x01vorbis";
// The first page has a single segment, so its table is one byte long and the Vorbis header starts
// at 28.
constexpr std::size_t kVorbisOffset = kPageHeaderSize + 1;
constexpr std::size_t kSampleRateOffset = kVorbisOffset + 12;

std::int64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Goes from the last byte down: 44 AC 00 00 gives 0xAC44, which is 44100. The unsigned cast
  // keeps AC from being sign-extended.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<std::uint8_t>(*byte);
  return static_cast<std::int64_t>(value);
}

/// What the last whole page says.
std::int64_t CountSamples(std::string_view ogg) {
  std::int64_t samples = 0;
  while (ogg.size() >= kPageHeaderSize && ogg.starts_with(kPageMark)) {
    const std::size_t segments = static_cast<std::uint8_t>(ogg[kPageHeaderSize - 1]);
    std::size_t pageSize = kPageHeaderSize + segments;
    for (const char size : ogg.substr(kPageHeaderSize, segments)) pageSize += static_cast<std::uint8_t>(size);
    if (pageSize > ogg.size()) break;
    // A page on which no packet ends carries -1 here, which the maximum ignores.
    samples = std::max(samples, LittleEndian(ogg.substr(kSampleCountOffset, sizeof(std::int64_t))));
    ogg.remove_prefix(pageSize);
  }
  return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetSource& source) {
  auto clip = std::make_shared<AudioClip>(AudioClip{.name = source.Name(), .ogg = source.Bytes()});
  const std::string_view ogg = clip->ogg;
  if (ogg.size() < kSampleRateOffset + sizeof(std::int32_t) || !ogg.substr(kVorbisOffset).starts_with(kVorbisMark)) {
    source.Fail("not an Ogg Vorbis file");
  }
  const std::int64_t sampleRate = LittleEndian(ogg.substr(kSampleRateOffset, sizeof(std::int32_t)));
  const std::int64_t samples = CountSamples(ogg);
  if (sampleRate == 0 || samples == 0) source.Fail("holds no sound");
  clip->length = static_cast<float>(samples) / static_cast<float>(sampleRate);
  return clip;
}

}  // namespace Engine
