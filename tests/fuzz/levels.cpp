// A level file, read the way that a level starts: the loader takes it from the resources, parses it and keeps it.

#include "engine/assets/Resources.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLoader.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

namespace {
constexpr int kLevel = 1;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::Resources::Supply(Match3Core::ConfigReader::LevelPath(kLevel), std::string(Fuzz::Text(data, size)));
  (void)Match3Core::LevelLoader::Instance().CreateMap(kLevel);
  return 0;
}
