#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test as the game ships and under the sanitizers.
# It needs no display. Any arguments go to ctest: ./test.sh -R Files
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh

install_missing_packages

failed=()
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 50 -P "$(job_count)" clang-format --dry-run --Werror || failed+=(formatting)

for preset in release asan; do
  build "$preset"
  ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error "$@" || failed+=("$preset")
done

if ((${#failed[@]} > 0)); then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
echo "All tests passed."
