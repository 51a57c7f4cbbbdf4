#include "pack/BundleWriter.h"

#include <zip.h>

#include "engine/assets/Zip.h"
#include "engine/base/Crypto.h"

namespace Pack {
namespace {

/// 2000-01-01, so that the same content gives the same file.
constexpr std::time_t kEntryTime = 946684800;

std::string HashOf(const std::map<std::string, Output::Content>& entries) {
  std::string all;
  for (const auto& [name, content] : entries) {
    const Path* file = std::get_if<Path>(&content);
    all.append(name)
        .append("\n")
        .append(file ? file->filename().string() : std::get<std::string>(content))
        .append("\n");
  }
  return Engine::Md5Hex(all);
}

bool HasHash(const Path& file, std::string_view hash) {
  try {
    return Engine::Zip(file).Comment() == hash;
  } catch (const Error&) {
    return false;
  }
}

/// Entries are stored, not compressed: the pictures are so already, and the rest is small.
bool AddEntry(zip_t* archive, const std::string& name, const Output::Content& content) {
  const std::string* bytes = std::get_if<std::string>(&content);
  zip_source_t* source = bytes ? zip_source_buffer(archive, bytes->data(), bytes->size(), 0)
                               : zip_source_file(archive, std::get<Path>(content).c_str(), 0, -1);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(archive, index, kEntryTime, 0) == 0;
}

}  // namespace

void WriteBundle(const Path& file, const std::map<std::string, Output::Content>& entries) {
  const std::string hash = HashOf(entries);
  if (HasHash(file, hash)) return;

  const Scratch scratch(file.parent_path());
  const Path draft = scratch / "bundle";
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(draft.c_str(), ZIP_CREATE, nullptr), &zip_discard);
  if (!archive) throw Error("{}: cannot be written", file.string());
  // The library writes no archive without an entry, and a folder is not an asset.
  bool isSound = !entries.empty() || zip_dir_add(archive.get(), "Data", 0) >= 0;
  for (const auto& [name, content] : entries) isSound = isSound && AddEntry(archive.get(), name, content);
  isSound = isSound && zip_set_archive_comment(archive.get(), hash.data(), hash.size()) == 0;
  if (!isSound || zip_close(archive.get()) != 0) throw Error("{}: {}", file.string(), zip_strerror(archive.get()));
  std::ignore = archive.release();  // Closing has freed it.
  rename(draft, file);
}

}  // namespace Pack
