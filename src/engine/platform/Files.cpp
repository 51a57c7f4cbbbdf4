#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/FileQueue.h"
#include "engine/platform/FileSteps.h"
#include "engine/platform/Journal.h"
#include "engine/platform/KeptJournal.h"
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

std::vector<FileLister>& Listers() {
  static std::vector<FileLister> listers;
  return listers;
}

std::string_view Advice(Cause cause) {
  switch (cause) {
    case Cause::NoRoom: return "Free some room on the disk, then start the game again";
    case Cause::NotAllowed:
      return "The data folder cannot be written: let the game write into it, then start the game again";
    case Cause::FolderInTheWay: return "Remove that folder, then start the game again";
    case Cause::Other: break;
  }
  return "Make sure that the disk works, then start the game again";
}

/// A start that cannot go on says why, and what the player can do about it.
template <class Step>
void StopUnless(std::string_view what, Step step) {
  try {
    step();
  } catch (const Error& error) {
    throw Error("The game cannot {}: {}. {}", what, error.what(), Advice(CauseOf(error)));
  }
}

/// Each file that the game reads can be: none is a folder, and each that is there opens.
void CheckPlaces(const Path& folder) {
  for (const FileLister& lister : Listers()) {
    for (const Path& name : lister(folder)) {
      const Path file = folder / name;
      struct stat info {};
      if (stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) continue;
        Fail("open", file, errno);
      }
      if (S_ISDIR(info.st_mode)) throw Journal::FolderInTheWay(file);
      const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
      if (descriptor < 0) Fail("open", file, errno);
      close(descriptor);
    }
  }
}

/// Before anything in the folder is read. A folder whose last group cannot be finished is not used at all: its files
/// are half replaced, and the journal would take later writes back.
void Recover(const Path& folder) {
  StopUnless("finish saving the last run", [&] { Journal::Recover(folder); });
  StopUnless("read its saves", [&] { CheckPlaces(folder); });
}

void Tell(const std::vector<Journal::Entry>& files, std::string journal) {
  if (!writeListener) return;
  LandedGroup landed{.journal = std::move(journal)};
  for (const Journal::Entry& file : files) landed.files.emplace_back(file.path, std::string(file.bytes));
  writeListener(landed);
}

void WriteNow(const Path& target, std::string_view bytes) {
  if (Holds(target, bytes)) return;
  Replace(target, bytes);
  Tell({{target, bytes}}, {});
}

KeptJournal keptJournal;

/// What keeps the files from their bytes, once their journal is on the disk; throws when no journal can be written.
std::optional<Error> LandFiles(const Path& folder, const KeptJournal::Files& files, bool isReplacing) {
  std::vector<Journal::Entry> changed;
  std::vector<Journal::Entry> all;
  for (const auto& [path, bytes] : files) {
    all.push_back({path, bytes});
    if (!Holds(path, bytes)) changed.push_back({path, bytes});
  }
  if (changed.empty()) {
    if (isReplacing) Journal::Close(folder, all), keptJournal.Clear();
    return std::nullopt;
  }
  // One file needs no journal: its rename is whole already. Where it cannot land, a journal keeps it.
  std::optional<Error> failure;
  if (changed.size() == 1 && !isReplacing) {
    try {
      Journal::Prepare(folder, changed.front().path);
      return WriteNow(changed.front().path, changed.front().bytes), std::nullopt;
    } catch (const Error& error) {
      failure = error;
    }
  }
  Journal::Landing landing;
  try {
    landing = Journal::Land(folder, changed, isReplacing);
  } catch (const Error&) {
    if (failure) throw *failure;
    throw;
  }
  if (landing.obstacle) {
    keptJournal.Set(folder, changed);
  } else if (isReplacing) {
    keptJournal.Clear();
  }
  Tell(changed, std::move(landing.journal));
  return std::move(landing.obstacle);
}

/// A copy is a courtesy: one that cannot be written is logged once for its group, and holds nothing back.
void LandCopies(const Path& folder, const std::vector<const GroupWrite*>& copies) {
  std::optional<Error> failure;
  int failed = 0;
  for (const GroupWrite* copy : copies) {
    try {
      Journal::Prepare(folder, copy->path);
      WriteNow(copy->path, copy->bytes);
    } catch (const Error& error) {
      if (!failure) failure = error;
      ++failed;
    }
  }
  if (failure) Log::Warning("{}; {} of {} copies are left as they were", failure->what(), failed, copies.size());
}

std::optional<Error> Land(const WriteGroup& group) {
  // The journal that stays goes into this group's, under the newest bytes, so that one journal holds every file that
  // waits.
  KeptJournal::Files files = keptJournal.Of(group.folder);
  const bool isReplacing = !files.empty();
  std::vector<const GroupWrite*> copies;
  for (const GroupWrite& write : group.writes) {
    if (write.isCopy && !keptJournal.Find(write.path)) {
      copies.push_back(&write);
    } else {
      KeptJournal::Put(files, write.path, write.bytes);
    }
  }
  std::optional<Error> obstacle = LandFiles(group.folder, files, isReplacing);
  LandCopies(group.folder, copies);
  return obstacle;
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

/// What waits to land is what the file holds from now on.
std::optional<std::string> Waiting(const Path& target) {
  if (std::optional<std::string> waiting = Queue().Waiting(target)) return waiting;
  return keptJournal.Find(target);
}

/// A file whose writes still wait to land after a try, a full disk say, or in a journal that stays, is not touched
/// beside them: they would land over it later and put older bytes back.
Path Untouched(const Path& path, std::string_view verb) {
  Path target = Settled(path);
  if (Waiting(target)) throw Error("Cannot {} {}: its earlier writes wait to land", verb, target.string());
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
  // A journal left in the folder before is the next start's to finish.
  keptJournal.Clear();
  if (folder.empty()) return dataFolder.clear();
  Path whole = std::filesystem::absolute(folder).lexically_normal();
  if (!whole.has_filename()) whole = whole.parent_path();
  CreateFolder(whole);
  Recover(whole);
  dataFolder = whole;
}

bool Exists(const Path& path) {
  const Path target = Settled(path);
  return Waiting(target) || IsOnDisk(target);
}

std::optional<std::string> Read(const Path& path) {
  const Path target = Settled(path);
  if (std::optional<std::string> waiting = Waiting(target)) return waiting;
  if (!IsOnDisk(target)) return std::nullopt;
  return OpenFile(target, O_RDONLY).ReadAll();
}

void Write(const Path& path, std::string_view bytes) {
  WriteNow(Untouched(path, "replace"), bytes);
}

void WriteSoon(const Path& path, std::string bytes, Done done) {
  Queue().Add(DataFolder(), {Resolve(path), std::move(bytes), std::move(done)});
}

void WriteCopySoon(const Path& path, std::string bytes) {
  Queue().Add(DataFolder(), {Resolve(path), std::move(bytes), {}, true});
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

Cause CauseOf(const Error& failure) {
  switch (failure.Code()) {
    case ENOSPC:
    case EDQUOT: return Cause::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return Cause::NotAllowed;
    case EISDIR: return Cause::FolderInTheWay;
    default: return Cause::Other;
  }
}

ExpectedFiles::ExpectedFiles(FileLister lister) {
  Listers().push_back(std::move(lister));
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
  keptJournal.Clear();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine::Files
