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

# Under load the leak checker's own tracer now and then crashes at a program's exit ("Tracer caught signal 11"),
# after every test in it has passed. A real leak is reported on every run, so a test may have a second try there.
declare -A retry=([release]="" [asan]="--repeat until-pass:2")
for preset in release asan; do
  build "$preset"
  # shellcheck disable=SC2086
  ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error ${retry[$preset]} "$@" || failed+=("$preset")
done

if ((${#failed[@]} > 0)); then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
echo "All tests passed."
