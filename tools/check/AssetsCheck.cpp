/*
 * Loads every asset in the open bundles and parses every JSON file among the resources, each as a
 * check item of its own.
 */
#include <vector>

#include "check/Check.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/json/JsonValue.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace {

using namespace Engine;

std::shared_ptr<void> LoadAndBuild(Bundle& bundle, const Bundle::Entry& entry) {
  const std::string& name = entry.source.Name();
  if (entry.kind == SpriteAtlas::kAssetKind) return bundle.Load<SpriteAtlas>(name);
  if (entry.kind == Template::kAssetKind) {
    const auto loaded = bundle.Load<Template>(name);
    // A template is also built, so that faults which come up only when its nodes are made are
    // found here; the built result itself is not kept.
    loaded->Build();
    return loaded;
  }
  const AssetKind* kind = AssetKind::Named(entry.kind);
  // A kind without a registered name is reported at the entry's own XML.
  if (!kind) entry.source.Xml().Fail("is no kind of asset that the game loads");
  return bundle.Load(*kind, name);
}

const Check::Register kEveryAssetLoads([] {
  std::vector<std::shared_ptr<void>> kept;  // So that what many refer to is loaded once.
  for (const auto& bundle : Bundle::AllOpen()) {
    for (const Bundle::Entry& entry : bundle->Entries()) {
      Check::Item(entry.kind + " " + entry.source.Name(), [&] { kept.push_back(LoadAndBuild(*bundle, entry)); });
    }
  }
});

const Check::Register kEveryJsonFileParses([] {
  for (const std::string& path : Resources::List("")) {
    // The ending is looked for in the place of the resource, not in the path it is listed under.
    if (!Resources::Find(path)->Place().ends_with(".json")) continue;
    Check::Item(path, [&] { JsonValue::Parse(*Resources::ReadText(path), path); });
  }
});

}  // namespace
