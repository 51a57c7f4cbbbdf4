/*
 * Registers files that are shipped as they are, outside the bundles, under the paths the table
 * gives them. Their bytes are not read until Output::Write.
 */
#include <array>

#include "pack/Build.h"

namespace Pack {
namespace {

struct Route {
  std::string_view folder;
  std::string_view extension;
  std::string_view resourceFolder;
};

// Books are listed twice because their extension decides where they go.
constexpr std::array kRoutes = {
    Route{"tables", ".json", "Json"},
    Route{"levels", ".txt", "Levels/MainMap"},
    Route{"books", ".json", "Json/BookRes"},
    Route{"books", ".txt", "Json/BookTxt"},
    Route{"resources", "", ""},
};

}  // namespace

void PackResources(Build& build, const std::vector<Path>& fonts) {
  const auto add = [&](const Path& path, const Path& file) {
    build.work.Try([&] { build.output.AddResource(path, file, file.string()); });
  };
  for (const Route& route : kRoutes) {
    const Path folder = build.content / route.folder;
    for (const Path& file : ListFiles(folder, route.extension)) {
      // Subfolders are kept: levels/a/1.txt becomes Levels/MainMap/a/1.txt.
      add(route.resourceFolder / file.lexically_relative(folder), file);
    }
  }
  for (const Path& font : fonts) add("Fonts" / font.filename(), font);
}

}  // namespace Pack
