// A configuration table: the first line names it, the rest replaces its file, and all the tables load as the game
// starts them.

#include "core/config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [name, text] = Fuzz::SplitFirstLine(Fuzz::Text(data, size));
  Fuzz::SupplyTables();
  Engine::Resources::Supply("Json/" + std::string(name), std::string(text));
  ConfigManager tables;
  (void)tables.Init();
  return 0;
}
