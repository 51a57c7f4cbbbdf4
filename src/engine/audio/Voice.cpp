/*
 * Decodes one playing of a clip and adds it to the mixer's blocks. MixInto asks the Decoder for a
 * block of samples; the Decoder feeds vorbisfile from memory and passes the result through an SDL
 * audio stream, which converts it to the mixer's rate, channels and float format. The loop, volume
 * and stop settings are atomics that MixInto reads at most once a block.
 */
#include "engine/audio/Voice.h"

#include <array>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "engine/base/Math.h"

namespace Engine {

/// Turns an Ogg file in memory into the mixer's samples. A damaged file just ends early.
class Voice::Decoder {
public:
  explicit Decoder(std::string_view ogg) : ogg_(ogg) {
    if (!OpenFile()) return;
    const vorbis_info& info = *ov_info(&file_, -1);
    converter_.reset(SDL_NewAudioStream(AUDIO_S16LSB, info.channels, info.rate, AUDIO_F32SYS, kChannels, kSampleRate));
  }
  // file_ holds a pointer to this object for its read callback, so the object must stay where it
  // is.
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { ov_clear(&file_); }

  /// Fewer than `count` at the end.
  std::span<const float> Read(std::size_t count, bool isLooping) {
    if (!converter_) return {};
    const int size = static_cast<int>(count * sizeof(float));
    while (!hasEnded_ && SDL_AudioStreamAvailable(converter_.get()) < size) {
      // After the file is reopened DecodeSome must succeed, so a looping file that yields nothing
      // ends instead of spinning here.
      if (DecodeSome() || (isLooping && OpenFile() && DecodeSome())) continue;
      hasEnded_ = true;
      // Releases the last samples that the converter holds back while waiting for more input.
      SDL_AudioStreamFlush(converter_.get());
    }
    samples_.resize(count);
    return {samples_.data(), std::max(SDL_AudioStreamGet(converter_.get(), samples_.data(), size), 0) / sizeof(float)};
  }

private:
  static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* self) {
    std::string_view& unread = static_cast<Decoder*>(self)->unread_;
    const std::size_t copied = unread.copy(static_cast<char*>(target), size * count);
    unread.remove_prefix(copied);
    return copied / size;
  }

  bool OpenFile() {
    // Frees the previous run's state before a loop reopens the file; on the first call the struct
    // is still zeroed, which ov_clear accepts.
    ov_clear(&file_);
    unread_ = ogg_;
    return ov_open_callbacks(this, &file_, nullptr, 0, {.read_func = &ReadBytes}) == 0;
  }

  bool DecodeSome() {
    constexpr int kLittleEndian = 0, kBytesPerSample = 2, kSigned = 1;
    std::array<char, 4096> bytes;
    const long size = ov_read(&file_, bytes.data(), bytes.size(), kLittleEndian, kBytesPerSample, kSigned, nullptr);
    return size > 0 && SDL_AudioStreamPut(converter_.get(), bytes.data(), size) == 0;
  }

  std::string_view ogg_;
  std::string_view unread_;
  OggVorbis_File file_{};
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_{nullptr, SDL_FreeAudioStream};
  std::vector<float> samples_;
  bool hasEnded_ = false;
};

Voice::Voice(std::shared_ptr<const AudioClip> clip, bool isLooping, float volume)
    : clip_(std::move(clip)), gain_(volume), volume_(volume), isLooping_(isLooping) {}

// Needs the complete Decoder, so it cannot be defaulted in the header.
Voice::~Voice() = default;

void Voice::MixInto(std::span<float> block) {
  if (isFinished_) return;
  if (!decoder_) decoder_ = std::make_unique<Decoder>(clip_->ogg);
  // Read once, so a Stop that arrives during this block gets its fade in the next one.
  const bool isLast = isStopping_;
  const float targetGain = isLast ? 0 : volume_.load();
  const std::span<const float> samples = decoder_->Read(block.size(), isLooping_);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    block[i] += samples[i] * Lerp(gain_, targetGain, static_cast<float>(i) / block.size());
  }
  gain_ = targetGain;
  isFinished_ = isLast || samples.size() < block.size();
}

}  // namespace Engine
