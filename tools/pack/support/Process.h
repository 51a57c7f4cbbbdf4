#pragma once

#include <string>
#include <vector>

namespace Pack {

/// Runs a program from the PATH, with no shell, and gives what it printed. Throws an `Error` with that if it fails.
std::string RunProgram(std::vector<std::string> arguments);

}  // namespace Pack
