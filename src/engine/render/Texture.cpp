#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/DecodeWorker.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/FrameTrace.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/TextureObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr std::string_view kJpegSignature = "\xFF\xD8";
/// The GPU copies of file pictures that are kept though not drawn: the interface's atlases, a backdrop and the
/// characters on the stage fit, while the pictures that a story has moved on from do not pile up.
constexpr std::size_t kKeptBytes = std::size_t{64} << 20;
/// Half a minute: a story brings its characters back within that often enough that a shorter wait would decode the
/// same pictures again and again.
constexpr int kIdleFrames = 1800;
/// What is sent ahead in a frame, a quarter of a 2048-texel page. Rows are cheap to send (this many take about half a
/// millisecond in software GL); making room for a picture is not, and is counted at its whole size.
constexpr std::size_t kAheadBytesPerFrame = std::size_t{4} << 20;

int frame = 0;
/// The last frame that was painted. Pictures are decoded ahead only while frames are painted: without painting
/// nothing sends them on, and their pixels would wait in memory.
int paintedFrame = -2;
/// The file pictures that have a whole GPU copy.
std::vector<const Texture*> resident;
/// The file pictures being decoded ahead or sent to the GPU ahead, in the order asked for.
std::vector<const Texture*> ahead;

const World::Hook kReleaseHook(Stage::EndOfFrame, &Texture::ReleaseIdle);
const World::Hook kResetHook(Stage::ShutDown, [] {
  frame = 0;
  paintedFrame = -2;
});

int TexelBytes(TextureFormat format) {
  return format == TextureFormat::Rgba ? sizeof(Pixel) : 1;
}

void Premultiply(std::span<std::uint8_t> rgba) {
  for (std::size_t at = 0; at < rgba.size(); at += sizeof(Pixel)) {
    for (std::uint8_t& channel : rgba.subspan(at, 3)) channel = (channel * rgba[at + 3] + 127) / 255;
  }
}

/// What a span of the frame trace says; nothing is formatted while the trace is off.
template <class... Args>
std::string Traced(fmt::format_string<Args...> format, Args&&... args) {
  return FrameTrace::IsOn() ? fmt::format(format, std::forward<Args>(args)...) : std::string();
}

/// Adds the asset's place to a decoder's error.
template <class Read>
auto Reading(const AssetSource& source, Read read) {
  try {
    return read();
  } catch (const Error& error) {
    source.Fail(error.what());
  }
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const AssetSource& source) {
  const std::string head = source.Head(Bitmap::kHeaderBytes);
  // A JPEG's size may be anywhere in it.
  const auto size =
      Reading(source, [&] { return Bitmap::Measure(head.starts_with(kJpegSignature) ? source.Bytes() : head); });
  auto texture = std::make_shared<Texture>(size.width, size.height, TextureFormat::Rgba, source.Name());
  texture->decode_ = [source, size] {
    Bitmap bitmap = Reading(source, [&] { return Bitmap::Decode(source.Bytes()); });
    if (bitmap.Width() != size.width || bitmap.Height() != size.height) source.Fail("its size has changed");
    bitmap.Premultiply();
    bitmap.FlipVertically();
    return bitmap;
  };
  return texture;
}

std::shared_ptr<Texture> Texture::FromFileBytes(std::string name, std::string bytes) {
  return Load(AssetSource::FromBytes(std::move(name), std::move(bytes)));
}

Texture::Texture(int width, int height, TextureFormat format, std::string name)
    : name_(std::move(name)), width_(width), height_(height), format_(format) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw Error("texture \"{}\" cannot be {} x {}", name_, width, height);
  }
}

Texture::~Texture() {
  if (!decode_) return;
  std::erase(resident, this);
  std::erase(ahead, this);
}

Rect Texture::UvOf(TexelRect area) const {
  return {Vec2(area.x, height_ - area.y - area.height) / Size(), Vec2(area.x + area.width, height_ - area.y) / Size()};
}

bool Texture::Contains(TexelRect area) const {
  return std::min({area.x, area.y, area.width, area.height}) >= 0 && area.width <= width_ - area.x &&
         area.height <= height_ - area.y;
}

void Texture::SetPixels(TexelRect area, std::span<const std::uint8_t> pixels) {
  const std::size_t areaRowBytes = static_cast<std::size_t>(area.width) * TexelBytes(format_);
  if (decode_ || !Contains(area) || pixels.size() != areaRowBytes * area.height) {
    throw Error("these pixels do not fit texture \"{}\"", name_);
  }
  pixels_.resize(RowBytes() * height_);
  const int end = height_ - area.y;
  for (int row = 0; row < area.height; ++row) {
    const auto to =
        std::span(pixels_).subspan((end - 1 - row) * RowBytes() + area.x * TexelBytes(format_), areaRowBytes);
    std::ranges::copy(pixels.subspan(row * areaRowBytes, areaRowBytes), to.begin());
    if (format_ == TextureFormat::Rgba) Premultiply(to);
  }
  staleFrom_ = staleFrom_ < staleTo_ ? std::min(staleFrom_, end - area.height) : end - area.height;
  staleTo_ = std::max(staleTo_, end);
}

Gl::TextureObject& Texture::Upload() const {
  if (sending_) {
    // Begun ahead: the rest now.
    const FrameTrace::Span span("sending the rest of", name_);
    SendRows(height_);
    std::erase(ahead, this);
  }
  if (!object_ || !object_->IsValid()) {
    Gl::Context::Require();
    std::erase(ahead, this);  // Asked for ahead, and drawn before it was decoded.
    Bitmap decoded;
    if (decode_) {
      const FrameTrace::Span span(!pending_            ? "decoding on the frame"
                                  : pending_->IsDone() ? "taking"
                                                       : "waiting for",
                                  name_);
      // A damaged picture is reported once, and stays clear.
      Guarded([&] { decoded = pending_ ? pending_->Take() : decode_(); });
      pending_.reset();
    }
    const void* pixels = pixels_.empty() ? nullptr : pixels_.data();
    if (!decoded.IsEmpty()) pixels = decoded.Pixels().data();
    const FrameTrace::Span span("uploading", Traced("{} {}x{}", name_, width_, height_));
    object_ = std::make_unique<Gl::TextureObject>(width_, height_, format_, pixels);
    if (decode_) BecomeResident();
  } else if (staleFrom_ < staleTo_) {
    const FrameTrace::Span span("updating rows", Traced("{} {}", name_, staleTo_ - staleFrom_));
    object_->SetRows(staleFrom_, staleTo_ - staleFrom_, &pixels_[staleFrom_ * RowBytes()]);
  }
  staleFrom_ = staleTo_ = 0;
  drawnFrame_ = frame;
  return *object_;
}

void Texture::Prefetch() const {
  if (!decode_ || pending_ || sending_ || (object_ && object_->IsValid()) || frame - paintedFrame > 1) return;
  pending_ = DecodeWorker::Shared().Submit(decode_);
  ahead.push_back(this);
}

void Texture::UploadAhead() {
  paintedFrame = frame;
  const FrameTrace::Span span("sending ahead");
  std::size_t budget = kAheadBytesPerFrame;
  // A picture is taken up once decoded, and ones decoded later may go before one still decoding.
  for (std::size_t at = 0; at < ahead.size() && budget > 0;) {
    const Texture& texture = *ahead[at];
    const std::size_t bytes = texture.RowBytes() * texture.height_;
    // Fresh memory for a picture costs several times what its rows do: a large one waits for a frame of its own.
    const bool starts =
        !texture.sending_ && texture.pending_->IsDone() && (bytes <= budget || budget == kAheadBytesPerFrame);
    if (starts) {
      budget -= std::min(budget, bytes);
      if (!texture.StartSending()) {
        ahead.erase(ahead.begin() + static_cast<std::ptrdiff_t>(at));
        continue;
      }
    }
    if (!texture.sending_ || budget == 0) {
      ++at;
      continue;
    }
    const int rows = std::min(texture.height_ - texture.sentRows_,
                              static_cast<int>(std::max<std::size_t>(1, budget / texture.RowBytes())));
    budget -= std::min(budget, rows * texture.RowBytes());
    if (texture.SendRows(rows)) {
      ahead.erase(ahead.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      ++at;
    }
  }
}

bool Texture::StartSending() const {
  Gl::Context::Require();
  Bitmap decoded;
  // A damaged picture is left to its first draw, which reports it.
  try {
    decoded = pending_->Take();
  } catch (...) {
    return false;
  }
  pending_.reset();
  sending_ = std::make_unique<Bitmap>(std::move(decoded));
  sentRows_ = 0;
  const FrameTrace::Span span("making room for", Traced("{} {}x{}", name_, width_, height_));
  object_ = std::make_unique<Gl::TextureObject>(width_, height_, format_);
  return true;
}

bool Texture::SendRows(int rows) const {
  if (!object_->IsValid()) {
    // The context went while it was on its way: it starts again in the new one, from the pixels still kept.
    Gl::Context::Require();
    object_ = std::make_unique<Gl::TextureObject>(width_, height_, format_);
    sentRows_ = 0;
  }
  const int count = std::min(rows, height_ - sentRows_);
  {
    const FrameTrace::Span span("rows of", Traced("{} {}", name_, count));
    object_->SetRows(sentRows_, count, &sending_->Pixels()[static_cast<std::size_t>(sentRows_) * width_]);
  }
  sentRows_ += count;
  if (sentRows_ < height_) return false;
  sending_.reset();
  sentRows_ = 0;
  drawnFrame_ = frame;  // Counts as drawn now, so that it waits its time before it may be let go.
  BecomeResident();
  return true;
}

void Texture::BecomeResident() const {
  if (std::ranges::find(resident, this) == resident.end()) resident.push_back(this);
}

void Texture::ReleaseIdle() {
  ++frame;
  std::size_t bytes = 0;
  for (const Texture* texture : resident) bytes += texture->RowBytes() * texture->height_;
  if (bytes <= kKeptBytes) return;
  std::vector<const Texture*> idle;
  std::ranges::copy_if(resident, std::back_inserter(idle),
                       [](const Texture* texture) { return frame - texture->drawnFrame_ > kIdleFrames; });
  std::ranges::sort(idle, {}, &Texture::drawnFrame_);
  for (const Texture* texture : idle) {
    if (bytes <= kKeptBytes) break;
    bytes -= texture->RowBytes() * texture->height_;
    texture->Release();
  }
}

void Texture::Release() const {
  const FrameTrace::Span span("letting go of", name_);
  object_.reset();
  sending_.reset();
  std::erase(resident, this);
}

std::size_t Texture::RowBytes() const {
  return static_cast<std::size_t>(width_) * TexelBytes(format_);
}

}  // namespace Engine
