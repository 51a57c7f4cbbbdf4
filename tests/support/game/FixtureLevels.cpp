/*
 * Reads a fixture level as text from the build's fixture folder, at the path ConfigReader gives
 * its number.
 */
#include "support/game/FixtureLevels.h"

#include "engine/platform/Files.h"
#include "match3/board/file/ConfigReader.h"

namespace Zorvik::FixtureLevels {

std::filesystem::path Folder() {
  return ZORVIK_FIXTURE_LEVELS;
}

std::string Text(int level) {
  return Files::Read(Folder() / (ConfigReader::LevelPath(level) + ".txt")).value();
}

}  // namespace Zorvik::FixtureLevels
