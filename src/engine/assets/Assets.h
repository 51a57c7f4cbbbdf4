#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetSource.h"

namespace Engine {

class Bitmap;

/// Assets by name, from whichever open bundle holds them: what was supplied in memory first, then the bundle `builtin`,
/// then the others in the order of opening. An asset is shared while anybody holds it, and freed after.
/// Loading a bad asset throws an `Error` with its name and place.
namespace Assets {

std::shared_ptr<void> Find(const AssetKind& kind, std::string_view name);
std::shared_ptr<void> Get(const AssetKind& kind, std::string_view name);
bool Has(std::string_view kind, std::string_view name);

/// Null when absent.
template <Asset T>
std::shared_ptr<T> Find(std::string_view name) {
  return std::static_pointer_cast<T>(Find(AssetKind::Of<T>(), name));
}

/// Like `Find`, and records an absent asset in `Diagnostics::Missing()`.
template <Asset T>
std::shared_ptr<T> Get(std::string_view name) {
  return std::static_pointer_cast<T>(Get(AssetKind::Of<T>(), name));
}

/// Opens at once every bundle of the manifest, until the engine shuts down. For tools and tests.
void OpenAll();

// Assets from memory, for tests. They last until the engine shuts down.

/// One asset, whose root tag is its kind, or several inside a root without a name.
void SupplyXml(std::string_view xml);
/// The same where the tags say something else, as in templates: `SupplyXml("Template", "<Node name='a'/>")`.
void SupplyXml(std::string_view kind, std::string_view xml);
/// A texture and a sprite of all of it, both called `name`. `spriteAttributes` may add e.g. `border="4"`.
void SupplyPicture(std::string_view name, const Bitmap& bitmap, std::string_view spriteAttributes = {});
void Supply(std::string_view kind, std::string_view name, std::string bytes);

/// Closes every bundle and forgets what was supplied. Runs when the engine shuts down.
void Reset();

}  // namespace Assets

/// Makes any asset a field of a component or of another asset; see `ParseValue`.
template <class T>
struct AssetByName {
  static std::shared_ptr<T> Get(std::string_view name) { return Assets::Get<T>(name); }
};

}  // namespace Engine
