// A chapter script in its JSON form, read into a new chapter as a book reads it.

#include "story/model/BookChapter.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Refusable([&] {
    StoryModel::BookChapter chapter(1);
    chapter.LoadJsonData(Fuzz::Text(data, size), "chapter_1");
  });
  return 0;
}
