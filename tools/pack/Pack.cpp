/*
 * Runs the stages in order, unless a stamp shows that neither the inputs nor the output have
 * changed since the last good run.
 */
#include "pack/Pack.h"

#include "engine/base/Crypto.h"
#include "pack/Build.h"

namespace Pack {
namespace {

/// Changes with the name, size or time of any file.
std::string StampOf(const std::vector<Path>& files) {
  std::string facts;
  for (const Path& file : files) {
    facts +=
        fmt::format("{} {} {}\n", file.string(), file_size(file), last_write_time(file).time_since_epoch().count());
  }
  return Engine::Md5Hex(facts);
}

void Update(const Options& options, Build& build) {
  const Path stampFile = options.output / ".stamp";
  // Taken before any stage reads a file, so an edit made during the run makes the next one start
  // again. The tool itself counts as an input.
  const std::string inputs = StampOf(ListFiles(options.content)) + StampOf(options.fonts) + StampOf({"/proc/self/exe"});
  const auto stamp = [&] { return inputs + StampOf(ListFiles(options.output)); };
  if (exists(stampFile) && ReadFile(stampFile) == stamp()) return;

  ReadLibrary(build);
  PackDocuments(build);
  PackResources(build, options.fonts);
  PackArt(build);
  PackSound(build);
  build.output.Write(options.output, build.work);
  // A matching stamp skips the stages and their error messages, so a failed run must not leave
  // one.
  if (!build.work.HasFailed()) WriteFile(stampFile, stamp());
}

}  // namespace

bool Run(const Options& options) {
  Build build{options.content, Cache(options.cache), Work(options.workerCount)};
  build.work.Try([&] { Update(options, build); });
  return !build.work.HasFailed();
}

}  // namespace Pack
