/*
 * Turns a bundle's manifest entry into a function that opens it later. Create tries the cache,
 * then the download folder, then the game's own, and adds decryption where the entry asks for it.
 */
#include "core/resource/encrypted/CustomBundleLoaderBuilder.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/platform/Files.h"

namespace Zorvik::Resource {
namespace {

std::string ReadBundleFile(const Files::Path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw Error("there is no bundle {}", file.string());
  return std::move(*bytes);
}

std::shared_ptr<Bundle> OpenAndCache(const Files::Path& file, const Files::Path& cached) {
  auto bundle = Bundle::Open(file);
  // The copy comes after the opening, so a file on which Bundle::Open throws does not reach the
  // cache.
  Files::CreateFolder(cached.parent_path());
  Files::Copy(file, cached);
  return bundle;
}

}  // namespace

BundleFolders BundleFolders::OfGame() {
  return {Resources::ContentRoot() / "bundles", Files::DataFolder() / "bundles", Files::DataFolder() / "bundle_cache"};
}

BundleRequest::Opener CustomBundleLoaderBuilder::Create(const BundleInfo& bundleInfo) const {
  const std::string name = bundleInfo.FullName();
  // Checked before the name is joined to any folder path below.
  if (!bundleInfo.HasSafeName()) throw Error("the bundle name {} leads out of the bundle folder", name);

  const Files::Path cached = folders.cache / name;
  if (useCache && Files::Exists(cached)) return [cached] { return Bundle::Open(cached); };

  const Files::Path file = Locate(name);
  if (bundleInfo.IsEncrypted()) {
    if (!decryptor || bundleInfo.encoding != Aes::kAlgorithmName) {
      throw Error("Not support the encryption algorithm '{}'.", bundleInfo.encoding);
    }
    // The opener owns copies of the path and the decryptor, so it does not depend on this
    // builder's lifetime. Decrypted bytes go straight to the bundle and are not cached.
    return [file, aes = *decryptor] { return Bundle::FromBytes(file, aes.Decrypt(ReadBundleFile(file))); };
  }
  if (useCache) return [file, cached] { return OpenAndCache(file, cached); };
  return [file] { return Bundle::Open(file); };
}

Files::Path CustomBundleLoaderBuilder::Locate(const std::string& fileName) const {
  for (const Files::Path& folder : {folders.storable, folders.readOnly}) {
    if (Files::Exists(folder / fileName)) return folder / fileName;
  }
  // Not checked for existence, so a missing file shows up only when the opener runs.
  return baseFolder / fileName;
}

}  // namespace Zorvik::Resource
