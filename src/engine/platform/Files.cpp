#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/FileQueue.h"
#include "engine/platform/FileSteps.h"
#include "engine/platform/Journal.h"
#include "engine/scene/World.h"

namespace Engine::Files {
namespace {

using namespace Steps;

constexpr const char* kApplicationFolder = "zorvik";
/// Less the umask.
constexpr mode_t kFolderMode = 0777;

Path dataFolder;
// Set and cleared by tests while no write is under way.
WriteListener writeListener;
StallHook stallHook;

Path Resolve(const Path& path) {
  return path.is_absolute() ? path : DataFolder() / path;
}

/// Before anything in the folder is read. A folder whose last group cannot be finished is not used at all: its files
/// are half replaced, and the journal would take later writes back.
void Recover(const Path& folder) {
  try {
    Journal::Recover(folder);
  } catch (const Journal::FolderInTheWay& error) {
    throw Error("The game cannot finish saving the last run: {}. Remove that folder, then start the game again",
                error.what());
  } catch (const Error& error) {
    throw Error("The game cannot finish saving the last run: {}. Free some room on the disk, then start the game again",
                error.what());
  }
}

void Tell(std::vector<Journal::Entry> files, std::string journal) {
  if (!writeListener) return;
  LandedGroup landed{.journal = std::move(journal)};
  for (Journal::Entry& file : files) landed.files.emplace_back(std::move(file.path), std::string(file.bytes));
  writeListener(landed);
}

void WriteNow(const Path& target, std::string_view bytes) {
  if (Holds(target, bytes)) return;
  Replace(target, bytes);
  Tell({{target, bytes}}, {});
}

void Land(const WriteGroup& group) {
  // A journal that a failure left behind goes first, or it would take these writes back at the next start.
  Journal::Recover(group.folder);
  std::vector<Journal::Entry> changed;
  for (const GroupWrite& write : group.writes) {
    if (!Holds(write.path, write.bytes)) changed.push_back({write.path, write.bytes});
  }
  if (changed.empty()) return;
  // One file needs no journal: its rename is whole already.
  if (changed.size() == 1) return WriteNow(changed.front().path, changed.front().bytes);
  std::string journal = Journal::Land(group.folder, changed);
  Tell(std::move(changed), std::move(journal));
}

FileQueue& Queue() {
  static FileQueue queue(&Land);
  return queue;
}

/// The file, once the writes handed over for it have ended.
Path Settled(const Path& path) {
  Path target = Resolve(path);
  Queue().Settle(target);
  return target;
}

/// A file whose writes still wait to land after a try, a full disk say, is not touched beside them: they would land
/// over it later and put older bytes back.
Path Untouched(const Path& path, std::string_view verb) {
  Path target = Settled(path);
  if (Queue().Waiting(target)) throw Error("Cannot {} {}: its earlier writes wait to land", verb, target.string());
  return target;
}

bool IsOnDisk(const Path& target) {
  // Only a plain "no" counts as absent: a file that cannot be looked at may well be there.
  return access(target.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

/// A link where the game keeps a file or folder of its own is removed, never followed: what it points to lies outside
/// the data folder, which is all that the game may write.
void RemoveLink(const Path& target) {
  std::error_code error;
  if (!std::filesystem::is_symlink(target, error)) return;
  Unlink(target);
  Log::Warning("{} was a link; it is removed, so that nothing outside the data folder is written through it",
               target.string());
}

void EndFrame() {
  EndWriteGroup();
  Queue().Report(stallHook);
}

const World::Hook kReportHook(Stage::EndOfFrame, &EndFrame);
const World::Hook kFinishHook(Stage::ShutDown, &FinishWrites);

}  // namespace

Path DefaultDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, kApplicationFolder), SDL_free);
  if (!folder) throw Error("There is no folder for the saves: {}", SDL_GetError());
  return Path(folder.get()).parent_path();
}

const Path& DataFolder() {
  if (dataFolder.empty()) {
    Path folder = DefaultDataFolder();
    Recover(folder);
    dataFolder = std::move(folder);
  }
  return dataFolder;
}

void SetDataFolder(const Path& folder) {
  // What was handed over for the folder before lands there.
  Queue().Finish();
  if (folder.empty()) return dataFolder.clear();
  Path whole = std::filesystem::absolute(folder).lexically_normal();
  if (!whole.has_filename()) whole = whole.parent_path();
  CreateFolder(whole);
  Recover(whole);
  dataFolder = whole;
}

bool Exists(const Path& path) {
  const Path target = Settled(path);
  return Queue().Waiting(target) || IsOnDisk(target);
}

std::optional<std::string> Read(const Path& path) {
  const Path target = Settled(path);
  // What waits to land is what the file holds from now on.
  if (std::optional<std::string> waiting = Queue().Waiting(target)) return waiting;
  if (!IsOnDisk(target)) return std::nullopt;
  return OpenFile(target, O_RDONLY).ReadAll();
}

void Write(const Path& path, std::string_view bytes) {
  WriteNow(Untouched(path, "replace"), bytes);
}

void WriteSoon(const Path& path, std::string bytes, Done done) {
  Queue().Add(DataFolder(), Resolve(path), std::move(bytes), std::move(done));
}

void EndWriteGroup() {
  Queue().EndGroup();
  if (IsFlushing()) return;
  // Throw-away data lands at once, and whole all the same; what cannot land waits for its next try all the same.
  Queue().SettleAll();
  Queue().Report(stallHook);
}

void FinishWrites() {
  Queue().Finish();
  Queue().Report(stallHook);
}

void OnWritesStalled(StallHook hook) {
  stallHook = std::move(hook);
}

void Append(const Path& path, std::string_view bytes) {
  const Path target = Settled(path);
  RemoveLink(target);
  OpenFile(target, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).WriteAll(bytes);
}

void Copy(const Path& from, const Path& to) {
  const std::optional<std::string> bytes = Read(from);
  if (!bytes) Fail("open", Resolve(from), ENOENT);
  Write(to, *bytes);
}

void Remove(const Path& path) {
  Unlink(Untouched(path, "remove"));
}

void CreateFolder(const Path& path) {
  if (path.is_absolute()) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
    return;
  }
  // One folder at a time, so that none within the data folder is reached through a link.
  Path target = DataFolder();
  for (const Path& name : path) {
    target /= name;
    RemoveLink(target);
    if (mkdir(target.c_str(), kFolderMode) == 0) continue;
    if (errno != EEXIST) Fail("create", target, errno);
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(target, error))) {
      Fail("create", target, ENOTDIR);
    }
  }
}

void SetFlushing(bool on) {
  Steps::SetFlushing(on);
}

void FailStep(int nth) {
  Steps::FailStep(nth);
}

bool IsFailurePending() {
  return Steps::IsFailurePending();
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
  if (!mkdtemp(pattern.data())) Fail("create", pattern, errno);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  Queue().Finish();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine::Files
