#include "FuzzInput.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Zorvik::Fuzz {

void Quiet() {
  Engine::Log::SetEnabled(false);
}

void SupplyTables() {
  // Read once: a table target supplies them again for every input.
  static const std::vector<std::pair<std::string, std::string>> tables = [] {
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZORVIK_CONTENT) / "tables")) {
      std::ifstream file(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << file.rdbuf();
      read.emplace_back("Json/" + entry.path().stem().string(), bytes.str());
    }
    return read;
  }();
  for (const auto& [path, bytes] : tables) Engine::Resources::Supply(path, bytes);
}

std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

}  // namespace Zorvik::Fuzz

// GCC traces the comparisons of floating-point numbers too, which libFuzzer does not take.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}
