#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Xml.h"

namespace Engine {

/// The stored form of one asset. A copy is cheap and stays readable, so an asset may keep it and decode later.
class AssetSource {
public:
  /// No asset is larger; reading one that claims to be throws.
  static constexpr std::size_t kMaxBytes = 64 << 20;

  /// Gives the first `limit` bytes at most.
  using Reader = std::function<std::string(std::size_t limit)>;

  AssetSource(std::string name, std::string place, Reader reader);
  static AssetSource FromBytes(std::string name, std::string bytes);
  /// The file is not touched until it is read.
  static AssetSource FromFile(std::string name, std::string file);

  const std::string& Name() const { return name_; }
  /// The file, or the bundle and entry, for messages.
  const std::string& Place() const { return place_; }

  /// Reads anew at each call.
  std::string Bytes() const;
  /// No more than the first `count` bytes.
  std::string Head(std::size_t count) const { return reader_(count); }
  XmlElement Xml() const;

  /// Throws an `Error` with the asset's place.
  [[noreturn]] void Fail(std::string_view reason) const;

private:
  std::string name_;
  std::string place_;
  Reader reader_;
};

/// A class that can be loaded by name. `Load` throws an `Error` on a bad source.
///
///     static constexpr std::string_view kAssetKind = "Skeleton";
///     static std::shared_ptr<Skeleton> Load(const AssetSource& source);
template <class T>
concept Asset = requires(const AssetSource& source) {
  { T::kAssetKind } -> std::convertible_to<std::string_view>;
  { T::Load(source) } -> std::convertible_to<std::shared_ptr<T>>;
};

/// An asset class without its type. Every class that the program loads anywhere is listed from its start.
class AssetKind {
public:
  using Loader = std::shared_ptr<void> (*)(const AssetSource& source);

  template <Asset T>
  static const AssetKind& Of();
  /// Null when no class loads that kind.
  static const AssetKind* Named(std::string_view name);

  /// Safe to call while other files' globals are still being made.
  static const AssetKind& Register(std::string_view name, Loader load);

  std::string_view name;
  Loader load;

private:
  template <Asset T>
  static std::shared_ptr<void> LoadAs(const AssetSource& source) {
    return std::shared_ptr<T>(T::Load(source));
  }

  template <Asset T>
  static inline const AssetKind& registered_ = Register(T::kAssetKind, &LoadAs<T>);
};

template <Asset T>
const AssetKind& AssetKind::Of() {
  return registered_<T>;
}

}  // namespace Engine
