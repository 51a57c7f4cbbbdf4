/*
 * Reads, parses and checks one level, and turns an Error from these steps into a log line and
 * false.
 */
#include "match3/board/file/LevelLoader.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelParser.h"
#include "match3/board/file/LevelPlayability.h"

namespace Zorvik::Match3Core {

bool LevelLoader::CreateMap(int levelnum, Use use) {
  try {
    const auto text = ConfigReader::ReadConfig(levelnum);
    if (!text) throw Error("there is no such file");
    LevelData level = ParseLevel(*text, levelnum);
    if (use == Use::Play) LevelPlayability::RequireSomeMatch(level);
    // Comes last, when nothing before it has thrown, so a refused file cannot leave half a level;
    // usePropDic is no part of LevelData and keeps its values.
    static_cast<LevelData&>(*this) = std::move(level);
    return true;
  } catch (const Error& error) {
    Log::Error("{} cannot be played: {}", ConfigReader::LevelPath(levelnum), error.what());
    return false;
  }
}

void LevelLoader::InitUseProp() {
  usePropDic = {{0, 0}, {1, 0}, {2, 0}};
}

}  // namespace Zorvik::Match3Core
