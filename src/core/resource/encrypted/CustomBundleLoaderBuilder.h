#pragma once

#include <filesystem>
#include <optional>

#include "core/Prelude.h"
#include "engine/assets/BundleRequest.h"
#include "engine/assets/Manifest.h"
#include "engine/base/Crypto.h"

namespace Zorvik::Resource {

/// Where bundles may lie.
struct BundleFolders {
  /// The game's own, and two in the data folder.
  static BundleFolders OfGame();

  std::filesystem::path readOnly;
  /// Downloads, which take the place of the game's own.
  std::filesystem::path storable;
  std::filesystem::path cache;
};

/// Decides for each bundle where it is read from, and whether it is decrypted.
struct CustomBundleLoaderBuilder {
  /// Throws an `Error` on a name that leads out of the folder, and on an encryption that it cannot undo.
  BundleRequest::Opener Create(const BundleInfo& bundleInfo) const;

  BundleFolders folders;
  /// For a bundle that is in none of the folders.
  std::filesystem::path baseFolder;
  /// Plain bundles are copied to the cache when they are first read, and read from there after.
  bool useCache = false;
  std::optional<Aes> decryptor;

private:
  std::filesystem::path Locate(const std::string& fileName) const;
};

}  // namespace Zorvik::Resource
