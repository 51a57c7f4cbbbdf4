/*
 * Opens a zip archive from a file or from bytes in memory through libzip and reads its entry
 * names, comment and contents. Both constructors pass their source through OpenSource, which turns
 * a failure into an Error. The reading methods share one libzip handle, so each holds the mutex
 * for its whole length.
 */
#include "engine/assets/Zip.h"

#include <algorithm>

#include <zip.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

struct ZipError {
  ZipError() { zip_error_init(&error); }
  ~ZipError() { zip_error_fini(&error); }

  zip_error_t error;
};

/// Takes over the source, which is null when making it failed.
zip_t* OpenSource(zip_source_t* source, ZipError& failure, const std::string& name) {
  if (zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &failure.error) : nullptr) return archive;
  // The archive owns the source only once it is open, so after a failure the source is freed here.
  zip_source_free(source);
  throw Error("{}: {}", name, zip_error_strerror(&failure.error));
}

}  // namespace

Zip::Zip(std::string file) : name_(std::move(file)), archive_(nullptr, &zip_discard) {
  ZipError failure;
  archive_.reset(OpenSource(zip_source_file_create(name_.c_str(), 0, -1, &failure.error), failure, name_));
}

Zip::Zip(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), archive_(nullptr, &zip_discard) {
  if (bytes_.empty()) throw Error("{}: is empty", name_);
  ZipError failure;
  // libzip neither copies nor frees this buffer. bytes_ is declared before archive_ and so is
  // destroyed after it, which keeps the buffer alive until the archive is closed.
  archive_.reset(OpenSource(zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &failure.error), failure, name_));
}

std::string Zip::Comment() const {
  const std::lock_guard lock(mutex_);
  const char* comment = zip_get_archive_comment(archive_.get(), nullptr, 0);
  return comment ? comment : "";
}

std::vector<std::string> Zip::Paths() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
    const char* path = zip_get_name(archive_.get(), i, 0);
    if (!path) throw Error("{}: {}", name_, zip_strerror(archive_.get()));
    paths.emplace_back(path);
  }
  return paths;
}

std::string Zip::Read(std::size_t index, std::size_t limit) const {
  const std::lock_guard lock(mutex_);
  zip_stat_t entry;
  // Declared after the lock, so the entry is closed while the mutex is still held.
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), index, 0), &zip_fclose);
  if (!file || zip_stat_index(archive_.get(), index, 0, &entry) != 0) {
    throw Error("{}: {}", name_, zip_strerror(archive_.get()));
  }
  std::string bytes(std::min<std::size_t>(entry.size, limit), '\0');
  // A failed read gives -1 and a cut-off one fewer bytes; neither equals the size asked for.
  bool isSound = zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
  // The checksum is compared only by a read that meets the end.
  if (char beyond; isSound && bytes.size() == entry.size) isSound = zip_fread(file.get(), &beyond, 1) == 0;
  if (!isSound) throw Error("{}: {} is damaged", name_, entry.name);
  return bytes;
}

}  // namespace Engine
