#!/usr/bin/env bash
# Finds what never runs: builds everything with GCC's --coverage in build/coverage, runs the whole ctest suite (the
# tests, the drive scenarios, the gallery and the short robustness runs), and writes a report by source folder.
# It sets no figure and checks nothing. Any arguments go to ctest: tools/coverage.sh -R story
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build_dir=build/coverage
jobs=${JOBS:-3}

cmake -S . -B "$build_dir" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-g1 --coverage" -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
cmake --build "$build_dir" --parallel "$jobs"

# Counters add up from run to run: start from none.
find "$build_dir" -name '*.gcda' -delete
# A failing test still counts what it ran; the report is made either way.
ctest --test-dir "$build_dir" --parallel "$jobs" --timeout 1200 "$@" || echo "coverage: some tests failed" >&2

python3 tools/coverage/report.py "$build_dir" --jobs "$jobs"
