/*
 * Turns the XML documents of the content folder into bundle entries. The shared styles and parts
 * have to be read first, because each document is expanded against the library that they fill. A
 * table then leads from folder to bundle. Errors are caught per file and again per asset, so that
 * one bad asset does not stop its neighbours.
 */
#include <algorithm>
#include <array>

#include "pack/Build.h"

namespace Pack {
namespace {

constexpr std::string_view kTemplate = "Template";
constexpr std::string_view kLibraryFolder = "templates/parts";

struct Route {
  std::string_view folder;
  std::string_view bundle;
  /// Where it is empty, each asset's tag says.
  std::string_view kind;
};

// The kind, not the folder, begins an entry's name, so a template "shop" in both ui and piece
// would be Template/shop twice, which Output::Claim refuses.
constexpr std::array kRoutes = {
    Route{"templates/ui", "templates/ui", kTemplate},
    Route{"templates/ui_loading", "templates/ui_loading", kTemplate},
    Route{"templates/piece", "templates/piece", kTemplate},
    Route{"templates/scenes", kBuiltinBundle, kTemplate},
    Route{"effects", "templates/effect", kTemplate},
    Route{"skeletons", "animation"},
    Route{"animations", "animation"},
    Route{"materials", "material"},
    Route{"shaders", kBuiltinBundle},
    Route{"data", kBuiltinBundle},
};

void PackFile(Build& build, const Route& route, const Path& file) {
  for (const XmlElement& asset : build.library.AssetsOf(ReadXml(file))) {
    build.work.Try([&] { build.output.AddAsset(route.bundle, route.kind.empty() ? asset.tag : route.kind, asset); });
  }
}

// Without this check a template in an unlisted folder would be left out in silence, as
// PackDocuments packs the listed folders alone.
void RequireRoute(const Path& file, const Path& content) {
  const auto holdsFile = [&](std::string_view folder) {
    // The empty last part adds a slash, so that templates/ui does not match
    // templates/ui_loading/a.xml.
    return file.native().starts_with((content / folder / "").native());
  };
  if (!holdsFile(kLibraryFolder) && std::ranges::none_of(kRoutes, holdsFile, &Route::folder)) {
    throw Error("{}: templates belong in ui, ui_loading, piece or scenes", file.string());
  }
}

}  // namespace

void ReadLibrary(Build& build) {
  for (const Path& file : ListFiles(build.content / kLibraryFolder, ".xml")) {
    build.work.Try([&] {
      for (const XmlElement& element : ReadXml(file).children) {
        if (!build.library.Define(element)) element.Fail("is neither a Style nor a Part");
      }
    });
  }
}

void PackDocuments(Build& build) {
  for (const Path& file : ListFiles(build.content / "templates", ".xml")) {
    build.work.Try([&] { RequireRoute(file, build.content); });
  }
  for (const Route& route : kRoutes) {
    for (const Path& file : ListFiles(build.content / route.folder, ".xml")) {
      build.work.Try([&] { PackFile(build, route, file); });
    }
  }
}

}  // namespace Pack
