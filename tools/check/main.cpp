#include "check/Check.h"
#include "engine/assets/Resources.h"

/// zorvik-check [CONTENT_ROOT]
int main(int argc, char** argv) {
  if (argc > 1) Engine::Resources::SetContentRoot(argv[1]);
  const int problemCount = Check::RunAll();
  if (problemCount > 0) fmt::print(stderr, "Problems in the content: {}\n", problemCount);
  return problemCount > 0 ? 1 : 0;
}
