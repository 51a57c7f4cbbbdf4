// The journal of a group of writes, which a start reads from the data folder before anything else: whatever it holds,
// it is applied only when whole, names nothing outside the folder, and reads back as it was written.

#include "engine/platform/Journal.h"

#include <stdexcept>

#include "support/FuzzInput.h"

using namespace Zorvik;
namespace Journal = Engine::Files::Journal;

namespace {

const Engine::Files::Path kFolder = "/data";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto files = Journal::Decode(kFolder, Fuzz::Text(data, size));
  if (!files) return 0;
  for (const Journal::Entry& file : *files) {
    const auto relative = file.path.lexically_relative(kFolder);
    if (relative.empty() || *relative.begin() == "..") throw std::logic_error("a journal names a file outside");
  }
  const std::string again = Journal::Encode(kFolder, *files);
  const auto reread = Journal::Decode(kFolder, again);
  if (!reread || reread->size() != files->size()) throw std::logic_error("a journal does not read back");
  for (std::size_t i = 0; i < files->size(); ++i) {
    if ((*reread)[i].path != (*files)[i].path || (*reread)[i].bytes != (*files)[i].bytes) {
      throw std::logic_error("a journal reads back otherwise");
    }
  }
  return 0;
}
