/*
 * Turns the entries of a zip into asset sources under "Kind/name" and loads each through its own
 * `AssetCache`. Opening takes only the paths from the zip; an entry's content is read when its
 * source is. A bundle opened from a zip is also noted by a weak reference for `AllOpen`, while one
 * constructed directly is not.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/RawData.h"
#include "engine/assets/Zip.h"

namespace Engine {
namespace {

constexpr std::string_view kTextureKind = "Texture";

std::vector<std::weak_ptr<Bundle>>& Opened() {
  static std::vector<std::weak_ptr<Bundle>> bundles;
  return bundles;
}

std::string KeyOf(std::string_view kind, std::string_view name) {
  return fmt::format("{}/{}", kind, name);
}

std::shared_ptr<Bundle> OpenZip(const std::shared_ptr<const Zip>& zip) {
  auto bundle = std::make_shared<Bundle>(zip->Name());
  const std::vector<std::string> paths = zip->Paths();
  for (std::size_t index = 0; index < paths.size(); ++index) {
    const std::string& path = paths[index];
    if (path.ends_with('/')) continue;
    // The last extension is dropped and the first slash divides the rest, so `Texture/ui/a.b.png`
    // has the kind `Texture` and the name `ui/a.b`.
    const std::string key = std::filesystem::path(path).replace_extension();
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) throw Error("{}: {} is in no folder that names its kind", zip->Name(), path);
    // The reader shares the zip, so a source stays readable after its bundle is gone. It finds its
    // entry by the position in `Paths`, which is why the loop counts skipped folders too.
    bundle->Add(key.substr(0, slash), AssetSource(key.substr(slash + 1), fmt::format("{}({})", zip->Name(), path),
                                                  [zip, index](std::size_t limit) { return zip->Read(index, limit); }));
  }
  // Clearing out closed bundles at each opening keeps the list from growing, and leaves the others
  // in their order.
  std::erase_if(Opened(), [](const auto& opened) { return opened.expired(); });
  Opened().push_back(bundle);
  return bundle;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  return OpenZip(std::make_shared<Zip>(file.string()));
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes) {
  return OpenZip(std::make_shared<Zip>(std::move(name), std::move(bytes)));
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() {
  std::vector<std::shared_ptr<Bundle>> bundles;
  for (const auto& opened : Opened()) {
    if (auto bundle = opened.lock()) bundles.push_back(std::move(bundle));
  }
  return bundles;
}

std::shared_ptr<void> Bundle::Load(const AssetKind& kind, std::string_view name) {
  auto found = assets_.find(KeyOf(kind.name, name));
  // Raw data may also be asked for by a texture's name. The cache keeps its results by kind, so
  // one source can serve both forms.
  if (found == assets_.end() && kind.name == RawData::kAssetKind) found = assets_.find(KeyOf(kTextureKind, name));
  return found == assets_.end() ? nullptr : found->second.Load(kind);
}

bool Bundle::Has(std::string_view kind, std::string_view name) const {
  return assets_.contains(KeyOf(kind, name));
}

std::vector<Bundle::Entry> Bundle::Entries() const {
  std::vector<Entry> entries;
  for (const auto& [key, asset] : assets_) entries.push_back({key.substr(0, key.find('/')), asset.Source()});
  return entries;
}

void Bundle::Add(std::string_view kind, AssetSource source) {
  std::string key = KeyOf(kind, source.Name());
  // The new cache starts empty, so the next load reads the new source. Whoever holds the old asset
  // keeps it.
  assets_.insert_or_assign(std::move(key), AssetCache(std::move(source)));
}

}  // namespace Engine
