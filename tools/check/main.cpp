#include <string_view>

#include "check/Check.h"
#include "engine/assets/Resources.h"

/// zorvik-check [CONTENT_ROOT] [--overlay FOLDER]
/// The overlay's files replace resources of the same path, so that faulty content can be tried against the rest.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--overlay" && i + 1 < argc) {
      Engine::Resources::SetOverlay(argv[++i]);
    } else {
      Engine::Resources::SetContentRoot(argv[i]);
    }
  }
  const int problemCount = Check::RunAll();
  if (problemCount > 0) fmt::print(stderr, "Problems in the content: {}\n", problemCount);
  return problemCount > 0 ? 1 : 0;
}
