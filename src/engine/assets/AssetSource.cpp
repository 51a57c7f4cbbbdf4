/*
 * Gives the bytes of assets on demand through a reader function, and keeps the list of asset
 * kinds. Copies of a source made from memory share one string, while a source made from a file
 * opens it again at each read. `Bytes` and `Xml` enforce the size limit; `Head` passes its count
 * straight to the reader.
 */
#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

std::string ReadFile(const std::string& file, std::size_t limit) {
  std::error_code error;
  const std::size_t size = std::filesystem::file_size(file, error);
  if (error) throw Error("{}: {}", file, error.message());
  std::string bytes(std::min(size, limit), '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw Error("{}: cannot be read", file);
  return bytes;
}

// The list is made at its first use, so globals of other files can register before this file's own
// exist. A deque leaves its elements in place as it grows, which keeps the references given out by
// `Register` valid.
std::deque<AssetKind>& Kinds() {
  static std::deque<AssetKind> kinds;
  return kinds;
}

}  // namespace

AssetSource::AssetSource(std::string name, std::string place, Reader reader)
    : name_(std::move(name)), place_(std::move(place)), reader_(std::move(reader)) {}

AssetSource AssetSource::FromBytes(std::string name, std::string bytes) {
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  return {name, name, [shared](std::size_t limit) { return shared->substr(0, limit); }};
}

AssetSource AssetSource::FromFile(std::string name, std::string file) {
  return {std::move(name), file, [file](std::size_t limit) { return ReadFile(file, limit); }};
}

std::string AssetSource::Bytes() const {
  // Asking for one byte more than the limit tells an asset that is too large from one of exactly
  // 64 MiB, without reading all of it.
  std::string bytes = reader_(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) Fail("is too large");
  return bytes;
}

XmlElement AssetSource::Xml() const {
  return XmlElement::Parse(Bytes(), place_);
}

void AssetSource::Fail(std::string_view reason) const {
  throw Error("{}: {}", place_, reason);
}

const AssetKind* AssetKind::Named(std::string_view name) {
  const auto found = std::ranges::find(Kinds(), name, &AssetKind::name);
  return found == Kinds().end() ? nullptr : &*found;
}

const AssetKind& AssetKind::Register(std::string_view name, Loader load) {
  return Kinds().emplace_back(AssetKind{name, load});
}

}  // namespace Engine
