// A save file's text, read by the record of every kind and by a book's own record, as the save service reads the
// data folder.

#include "core/save/SaveOwners.h"
#include "story/model/BookServerData.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

namespace {

// What a record accepts it writes again, and reads back.
void ReadAndRewrite(SaveRecord& record, std::string_view text, std::string_view fileName) {
  Fuzz::Refusable([&] {
    record.Read(text, fileName);
    record.Read(record.Write(), fileName);
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Fuzz::Text(data, size);
  for (const ServerDataType type : Engine::EnumValues<ServerDataType>()) {
    ReadAndRewrite(*SaveOwners::MakeRecord(type), text, Engine::EnumName(type));
  }
  SaveRecordOf<StoryModel::BookServerData> book;
  ReadAndRewrite(book, text, "allbook/book_1001");
  return 0;
}
