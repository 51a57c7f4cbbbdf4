#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace Engine {

/// The game's loose files (tables, levels, scripts, sounds, fonts), named by path without extension: "Json/good".
/// An asset loaded from one is named by the last part of its path.
namespace Resources {

std::optional<AssetSource> Find(std::string_view path);
std::shared_ptr<void> Load(const AssetKind& kind, std::string_view path);

/// Null when absent. Shared while anybody holds it.
template <Asset T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), path));
}

/// Without a byte order mark; nothing when absent.
std::optional<std::string> ReadText(std::string_view path);

/// The sorted paths of all the resources in a folder and below it.
std::vector<std::string> List(std::string_view folder);

/// The folder that holds `resources` and `bundles`: `share/zorvik` beside the program's `bin`, unless it is set.
const std::filesystem::path& ContentRoot();
/// Both settings outlast a restart of the engine. The empty path gives the default back.
void SetContentRoot(std::filesystem::path folder);
/// Files in this folder replace or add resources, whatever their extension.
void SetOverlay(std::filesystem::path folder);

/// A resource from memory, for tests. It lasts until the engine shuts down.
void Supply(std::string_view path, std::string bytes);

/// Forgets what was supplied and which files there are. Runs when the engine shuts down.
void Reset();

}  // namespace Resources
}  // namespace Engine
