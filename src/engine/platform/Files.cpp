#include "engine/platform/Files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/FileQueue.h"
#include "engine/scene/World.h"

namespace Engine::Files {
namespace {

constexpr const char* kApplicationFolder = "zorvik";
constexpr mode_t kFileMode = 0644;

Path dataFolder;
// Read by the writing thread too.
std::atomic<bool> isFlushing = true;
std::atomic<int> stepsUntilFailure = 0;
// Set and cleared by tests while no write is under way.
WriteListener writeListener;

[[noreturn]] void Fail(std::string_view verb, const Path& path, int code = errno) {
  throw Error("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code));
}

void Step(std::string_view verb, const Path& path) {
  if (stepsUntilFailure > 0 && --stepsUntilFailure == 0) Fail(verb, path, EIO);
}

Path Resolve(const Path& path) {
  return path.is_absolute() ? path : DataFolder() / path;
}

class OpenFile {
public:
  OpenFile(Path path, int flags) : path_(std::move(path)) {
    Step("open", path_);
    descriptor_ = open(path_.c_str(), flags | O_CLOEXEC, kFileMode);
    if (descriptor_ < 0) Fail("open", path_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
      if (count > 0) bytes.append(block.data(), count);
      if (count < 0 && errno != EINTR) Fail("read", path_);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    Step("write", path_);
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) Fail("write", path_);
    }
  }

  void Flush() {
    Step("flush", path_);
    if (isFlushing && fdatasync(descriptor_) != 0) Fail("flush", path_);
  }

private:
  Path path_;
  int descriptor_;
};

bool Holds(const Path& path, std::string_view bytes) {
  std::error_code error;
  return std::filesystem::file_size(path, error) == bytes.size() && OpenFile(path, O_RDONLY).ReadAll() == bytes;
}

Path DefaultDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, kApplicationFolder), SDL_free);
  if (!folder) throw Error("There is no folder for the saves: {}", SDL_GetError());
  return Path(folder.get()).parent_path();
}

void WriteNow(const Path& target, std::string_view bytes) {
  if (Holds(target, bytes)) return;
  const Path draft = Path(target) += ".tmp";
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.Flush();
    Step("replace", target);
    if (rename(draft.c_str(), target.c_str()) != 0) Fail("replace", target);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
  if (writeListener) writeListener(target, bytes);
}

FileQueue& Queue() {
  static FileQueue queue(&WriteNow);
  return queue;
}

/// The file, once the writes handed over for it have ended.
Path Settled(const Path& path) {
  Path target = Resolve(path);
  Queue().Settle(target);
  return target;
}

const World::Hook kReportHook(Stage::EndOfFrame, [] { Queue().Report(); });
const World::Hook kFinishHook(Stage::ShutDown, &FinishWrites);

}  // namespace

const Path& DataFolder() {
  if (dataFolder.empty()) dataFolder = DefaultDataFolder();
  return dataFolder;
}

void SetDataFolder(const Path& folder) {
  if (folder.empty()) return dataFolder.clear();
  Path whole = std::filesystem::absolute(folder).lexically_normal();
  if (!whole.has_filename()) whole = whole.parent_path();
  CreateFolder(whole);
  dataFolder = whole;
}

bool Exists(const Path& path) {
  // Only a plain "no" counts as absent: a file that cannot be looked at may well be there.
  return access(Settled(path).c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> Read(const Path& path) {
  if (!Exists(path)) return std::nullopt;
  return OpenFile(Resolve(path), O_RDONLY).ReadAll();
}

void Write(const Path& path, std::string_view bytes) {
  WriteNow(Settled(path), bytes);
}

void WriteSoon(const Path& path, std::string bytes, Done done) {
  if (isFlushing) return Queue().Add(Resolve(path), std::move(bytes), std::move(done));
  std::optional<Error> failure;
  try {
    Write(path, bytes);
  } catch (const Error& error) {
    failure = error;
  }
  if (done) return done(bytes, failure ? &*failure : nullptr);
  if (failure) Log::Error("{}", failure->what());
}

void FinishWrites() {
  Queue().SettleAll();
  Queue().Report();
}

void Append(const Path& path, std::string_view bytes) {
  OpenFile(Settled(path), O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Copy(const Path& from, const Path& to) {
  Write(to, OpenFile(Settled(from), O_RDONLY).ReadAll());
}

void Remove(const Path& path) {
  const Path target = Settled(path);
  Step("remove", target);
  if (unlink(target.c_str()) != 0 && errno != ENOENT) Fail("remove", target);
}

void CreateFolder(const Path& path) {
  const Path target = Resolve(path);
  std::error_code error;
  std::filesystem::create_directories(target, error);
  if (error) Fail("create", target, error.value());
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

void HoldWrites(bool held) {
  Queue().SetHeld(held);
}

void ListenToWrites(WriteListener listener) {
  FinishWrites();
  writeListener = std::move(listener);
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zorvik-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("create", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  Queue().SettleAll();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine::Files
