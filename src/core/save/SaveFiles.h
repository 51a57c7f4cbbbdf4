#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Zorvik {

/// The save files, by their names within the data folder. Failures are logged, and never cost a file its bytes.
class SaveFiles {
public:
  /// Hands the file's text to `parse`, making an absent file first. A file that `parse` throws on is copied to its name
  /// and ".bad"; one that can be neither read nor copied is not written to for the rest of the run.
  void Read(const std::string& name, const std::function<void(std::string_view)>& parse);
  void Write(const std::string& name, std::string_view json) const;

private:
  std::set<std::string> untouchable_;
};

}  // namespace Zorvik
