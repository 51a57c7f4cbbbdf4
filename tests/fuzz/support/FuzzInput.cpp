#include "FuzzInput.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Zorvik::Fuzz {

void Quiet() {
  Engine::Log::SetEnabled(false);
}

void SupplyTables() {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZORVIK_CONTENT) / "tables")) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    Engine::Resources::Supply("Json/" + entry.path().stem().string(), bytes.str());
  }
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
