#pragma once

#include <vector>

#include "pack/Library.h"
#include "pack/Output.h"
#include "pack/support/Cache.h"
#include "pack/support/Work.h"

namespace Pack {

/// One run of the tool: what its stages share.
struct Build {
  Path content;
  Cache cache;
  Work work;
  Library library;
  Output output;
};

// The stages, in order.

/// Reads the shared styles and parts into the library.
void ReadLibrary(Build& build);
/// Templates, effects, skeletons, clips, materials, shaders and data.
void PackDocuments(Build& build);
/// Tables, levels, books, fonts and other loose files.
void PackResources(Build& build, const std::vector<Path>& fonts);
void PackArt(Build& build);
void PackSound(Build& build);

}  // namespace Pack
