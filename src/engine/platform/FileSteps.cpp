/*
 * Wraps the system calls for files so that a refusal becomes a `FileError` with its code. A
 * replacement runs through `WriteDraft`, which writes and flushes a neighbouring file, and then
 * `ReplaceWithDraft`, which renames it over the target. `Step` stands before the main calls and
 * shares one countdown across threads, through which `FailStep` picks the one to fail.
 */
#include "engine/platform/FileSteps.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace Engine::Files::Steps {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::string_view kDraftSuffix = ".tmp";

// Read by the writing thread too.
std::atomic<bool> isFlushing = true;
std::atomic<int> stepsUntilFailure = 0;

}  // namespace

bool IsFlushing() {
  return isFlushing;
}

void SetFlushing(bool on) {
  isFlushing = on;
}

void FailStep(int nth) {
  stepsUntilFailure = nth;
}

bool IsFailurePending() {
  return stepsUntilFailure > 0;
}

FileError::FileError(int code, std::string_view verb, const Path& path)
    : FileError(code, "Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code)) {}

void Fail(std::string_view verb, const Path& path, int code) {
  throw FileError(code, verb, path);
}

void Step(std::string_view verb, const Path& path) {
  // After `FailStep(3)` two steps pass and the third throws EIO. The count then rests at 0, so
  // later steps run as usual.
  if (stepsUntilFailure > 0 && --stepsUntilFailure == 0) Fail(verb, path, EIO);
}

OpenFile::OpenFile(Path path, int flags) : path_(std::move(path)) {
  Step("open", path_);
  descriptor_ = open(path_.c_str(), flags | O_CLOEXEC, kFileMode);
  // Thrown from the constructor, this skips the destructor, so a descriptor that was never opened
  // is not closed.
  if (descriptor_ < 0) Fail("open", path_, errno);
}

OpenFile::~OpenFile() {
  close(descriptor_);
}

std::string OpenFile::ReadAll() {
  std::string bytes;
  std::array<char, 16384> block;
  // Only 0, the end of the file, ends the loop. An error gives -1, which enters the body, where an
  // interrupted read is tried again.
  while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
    if (count > 0) bytes.append(block.data(), count);
    if (count < 0 && errno != EINTR) Fail("read", path_, errno);
  }
  return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) {
  Step("write", path_);
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    // The system may take only part: if 4 of 10 bytes are written, the next round offers the other
    // 6.
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) Fail("write", path_, errno);
  }
}

void OpenFile::Flush() {
  Step("flush", path_);
  if (isFlushing && fdatasync(descriptor_) != 0) Fail("flush", path_, errno);
}

Path DraftOf(const Path& target) {
  return Path(target) += kDraftSuffix;
}

bool Holds(const Path& path, std::string_view bytes) {
  std::error_code error;
  // The size is compared first, so a file that is missing or of another length is not opened and
  // counts no step.
  return std::filesystem::file_size(path, error) == bytes.size() && OpenFile(path, O_RDONLY).ReadAll() == bytes;
}

void WriteDraft(const Path& target, std::string_view bytes) {
  const Path draft = DraftOf(target);
  // Made afresh: whatever stands at its name, a link planted there included, is never written through. What cannot be
  // removed fails for its own reason, and not as a file that is there.
  if (unlink(draft.c_str()) != 0 && errno != ENOENT) Fail("remove", draft, errno);
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.WriteAll(bytes);
    file.Flush();
  } catch (const Error&) {
    // The plain call, not `Unlink`: it counts no step and cannot throw, so the first failure is
    // the one passed on.
    unlink(draft.c_str());
    throw;
  }
}

void ReplaceWithDraft(const Path& target) {
  const Path draft = DraftOf(target);
  try {
    Step("replace", target);
    // The draft lies in the target's own folder, so the rename swaps the name in one move, without
    // copying bytes.
    if (rename(draft.c_str(), target.c_str()) != 0) Fail("replace", target, errno);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
}

void Replace(const Path& target, std::string_view bytes) {
  WriteDraft(target, bytes);
  ReplaceWithDraft(target);
}

void Unlink(const Path& path) {
  Step("remove", path);
  // A file that is already gone counts as removed.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path, errno);
}

void SyncFolder(const Path& folder) {
  Step("flush", folder);
  if (!isFlushing) return;
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Fail("open", folder, errno);
  const int result = fsync(descriptor);
  // Kept before `close`, which may overwrite `errno`.
  const int code = errno;
  close(descriptor);
  if (result != 0) Fail("flush", folder, code);
}

}  // namespace Engine::Files::Steps
