// The bundle manifest and a bundle's own bytes, each read as the asset system opens them.

#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = Fuzz::Text(data, size);
  // Manifest and bundle are read under separate guards, so a refusal of one still lets the other
  // see the input.
  Fuzz::Refusable([&] {
    const Engine::Manifest manifest = Engine::Manifest::Parse(bytes);
    std::vector<std::string> names;
    for (const Engine::BundleInfo& bundle : manifest.bundles) {
      // Dependencies are asked for only from names that pass this check.
      if (bundle.HasSafeName()) names.push_back(bundle.name);
    }
    (void)manifest.WithDependencies(names);
    (void)Engine::Manifest::Parse(manifest.ToText());
  });
  Fuzz::Refusable([&] {
    const auto bundle = Engine::Bundle::FromBytes("fuzz", std::string(bytes));
    // Opening lists the entries; their contents are fetched as well.
    for (const Engine::Bundle::Entry& entry : bundle->Entries()) (void)entry.source.Bytes();
  });
  return 0;
}
