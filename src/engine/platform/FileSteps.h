#pragma once

#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/platform/Files.h"

/// The single steps that the writes of the player's files are made of, each of which a test can make fail.
namespace Engine::Files::Steps {

/// Whether flushing waits for the disk.
bool IsFlushing();
void SetFlushing(bool on);
void FailStep(int nth);
bool IsFailurePending();

/// A step that the system refused, with its reason.
class FileError : public Error {
public:
  FileError(int code, std::string_view verb, const Path& path);

protected:
  template <class... Args>
  FileError(int code, fmt::format_string<Args...> format, Args&&... args) : Error(format, std::forward<Args>(args)...) {
    SetCode(code);
  }
};

[[noreturn]] void Fail(std::string_view verb, const Path& path, int code);
/// Counts one step, and fails it when a test asked for this one.
void Step(std::string_view verb, const Path& path);

class OpenFile {
public:
  OpenFile(Path path, int flags);
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  std::string ReadAll();
  void WriteAll(std::string_view bytes);
  /// Until the bytes are on the disk, while flushing is on.
  void Flush();

private:
  Path path_;
  int descriptor_;
};

/// Where the bytes of a file wait until they replace it.
Path DraftOf(const Path& target);
bool Holds(const Path& path, std::string_view bytes);
/// Writes and flushes a new draft of the file, in place of a leftover one; a failure leaves no draft.
void WriteDraft(const Path& target, std::string_view bytes);
/// Puts the draft in the file's place; a failure leaves no draft.
void ReplaceWithDraft(const Path& target);
/// A draft, then its rename: after a failure or a kill the file holds the old bytes or the new ones.
void Replace(const Path& target, std::string_view bytes);
void Unlink(const Path& path);
/// Makes the names in the folder (renames, removals) last, while flushing is on.
void SyncFolder(const Path& folder);

}  // namespace Engine::Files::Steps
