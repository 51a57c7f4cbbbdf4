// A chapter script in its text form, decoded against the game's tables and then read into a new chapter.

#include "core/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "story/model/BookChapter.h"
#include "story/scripts/TextChapterScript.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

namespace {
// The book of the text form among the content.
constexpr int kBook = 1002;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::SupplyTables();
  if (!ConfigManager::Instance().Init()) {
    Engine::Log::Error("the tables of the content cannot be read");
    std::abort();
  }
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Refusable([&] {
    StoryModel::BookChapter chapter(1);
    chapter.LoadNodeDataList(GlobalFunction::LoadChapterConfig(Fuzz::Text(data, size), kBook, 1));
  });
  return 0;
}
