#pragma once

#include <filesystem>
#include <vector>

namespace Pack {

struct Options {
  std::filesystem::path content;
  std::filesystem::path output;
  std::filesystem::path cache = "build/content-cache";
  std::vector<std::filesystem::path> fonts;
  int workerCount = 1;
};

/// Brings the output up to date. After errors, which go to standard error, it writes what is sound and answers false.
bool Run(const Options& options);

}  // namespace Pack
