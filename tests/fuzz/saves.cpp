// A save file's text, read by the record of every kind and by a book's own record, as the save service reads the
// data folder: what stands whole is salvaged, over a copy of the file that holds nothing.

#include <stdexcept>

#include "core/save/SaveOwners.h"
#include "engine/json/JsonSalvage.h"
#include "story/model/BookServerData.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

namespace {

// Whatever the lenient reading keeps, the record writes again and reads back with nothing to mend.
void ReadAndRewrite(SaveRecord& record, std::string_view text, std::string_view fileName) {
  JsonMends mends;
  record.Read(Engine::Salvage(text, fileName).OverOlder(Engine::JsonValue::Object()), fileName, mends);
  Fuzz::Refusable([&] {
    const Engine::JsonValue written = Engine::JsonValue::Parse(record.Write(), fileName);
    JsonMends again;
    record.Read(written, fileName, again);
    if (!again.empty()) throw std::logic_error(again.front());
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
