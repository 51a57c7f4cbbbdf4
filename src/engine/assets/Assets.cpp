/*
 * Finds an asset by asking one bundle after another, and holds the bundles that the library itself
 * needs. The library is made at its first use and dropped by `Reset`; a later use starts a new
 * one. XML and pictures are turned into bytes, and all that comes from memory ends in `Supply`.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/World.h"

namespace Engine::Assets {
namespace {

constexpr std::string_view kBuiltinBundle = "builtin";

struct Library {
  std::shared_ptr<Bundle> supplied = std::make_shared<Bundle>("supplied");
  std::shared_ptr<Bundle> builtin;
  // Holding these is what keeps them open: the search meets them through `Bundle::AllOpen`, which
  // has only weak references.
  std::vector<std::shared_ptr<Bundle>> listed;
};

std::optional<Library> library;
const World::Hook kShutDown(Stage::ShutDown, &Reset);

std::filesystem::path FileOf(std::string_view bundleName) {
  return Resources::ContentRoot() / "bundles" / bundleName;
}

Library& Current() {
  if (!library) {
    library.emplace();
    if (exists(FileOf(kBuiltinBundle))) library->builtin = Bundle::Open(FileOf(kBuiltinBundle));
  }
  return *library;
}

std::vector<std::shared_ptr<Bundle>> SearchOrder() {
  std::vector bundles = {Current().supplied};
  if (Current().builtin) bundles.push_back(Current().builtin);
  // The builtin bundle is among the open ones too and would otherwise be searched twice. Without
  // one, null is compared, which removes nothing.
  std::ranges::remove_copy(Bundle::AllOpen(), std::back_inserter(bundles), Current().builtin);
  return bundles;
}

void SupplyElements(std::optional<std::string_view> kind, std::string_view xml) {
  const XmlElement root = XmlElement::Parse(xml, "supplied");
  // A root with a name is itself the asset; otherwise its children are. A given kind overrides the
  // tag: `<Node name='a'/>` is stored as `Template/a` with the kind `Template`, and as `Node/a`
  // with none.
  for (const XmlElement& asset : root.Has("name") ? std::vector{root} : root.children) {
    Supply(kind.value_or(asset.tag), asset.Require("name"), asset.ToXml());
  }
}

}  // namespace

std::shared_ptr<void> Find(const AssetKind& kind, std::string_view name) {
  // A bundle without the asset gives null and the next one is asked, but an asset that fails to
  // load throws and ends the search.
  for (const auto& bundle : SearchOrder()) {
    if (auto asset = bundle->Load(kind, name)) return asset;
  }
  return nullptr;
}

std::shared_ptr<void> Get(const AssetKind& kind, std::string_view name) {
  auto asset = Find(kind, name);
  if (!asset) Diagnostics::ReportMissing(kind.name, name);
  return asset;
}

bool Has(std::string_view kind, std::string_view name) {
  return std::ranges::any_of(SearchOrder(), [&](const auto& bundle) { return bundle->Has(kind, name); });
}

void OpenAll() {
  if (!Current().listed.empty()) return;
  const auto text = Resources::ReadText(Manifest::kResourcePath);
  if (!text) throw Error("there is no {} in {}", Manifest::kResourcePath, Resources::ContentRoot().string());
  for (const BundleInfo& bundle : Manifest::Parse(*text).bundles) {
    Current().listed.push_back(Bundle::Open(FileOf(bundle.FullName())));
  }
}

void SupplyXml(std::string_view xml) {
  SupplyElements(std::nullopt, xml);
}

void SupplyXml(std::string_view kind, std::string_view xml) {
  SupplyElements(kind, xml);
}

// A picture `a` of 32 x 16 is stored as `Texture/a`, and as `Sprite/a` with the rect "0 0 32 16"
// and the size "32 16".
void SupplyPicture(std::string_view name, const Bitmap& bitmap, std::string_view spriteAttributes) {
  Supply("Texture", name, bitmap.EncodePng());
  // Where an attribute stands twice the first counts, so the caller's come first.
  SupplyXml(fmt::format(R"(<Sprite name="{0}" {3} texture="{0}" rect="0 0 {1} {2}" size="{1} {2}"/>)", name,
                        bitmap.Width(), bitmap.Height(), spriteAttributes));
}

void Supply(std::string_view kind, std::string_view name, std::string bytes) {
  Current().supplied->Add(kind, AssetSource::FromBytes(std::string(name), std::move(bytes)));
}

void Reset() {
  library.reset();
}

}  // namespace Engine::Assets
