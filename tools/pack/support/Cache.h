#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "pack/support/Files.h"

namespace Pack {

/// Finished work, filed under a hash of everything that went into it. Any number of builds may share one folder.
class Cache {
public:
  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  /// Where the result of `recipe` is or will be.
  Path PathOf(std::string_view recipe) const;
  /// Calls `make` for the file's bytes, unless it is there already.
  static void Ensure(const Path& file, const std::function<std::string()>& make);

private:
  Path folder_;
};

}  // namespace Pack
