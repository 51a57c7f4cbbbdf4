#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target of tests/fuzz for SECONDS (default 600), a few at a time.
#
#   tools/fuzz.sh [SECONDS]
#
# FUZZ_PARALLEL targets run at once (default 3), one process each. Each grows its corpus in build/fuzz/corpus/<target>,
# from the seeds in tests/fuzz/corpus/<target>, and leaves what fails (crash-*, timeout-*, leak-*, oom-*) and its log
# in build/fuzz/findings/<target>. It fails when any target found something.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

readonly seconds=${1:-600}
readonly parallel=${FUZZ_PARALLEL:-3}
# An input that takes longer than this is a hang.
readonly input_timeout=5

install_missing_packages
build fuzz

run_target() {
  local name=$1 corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1
  mkdir -p "$corpus" "$findings"
  cp -n tests/fuzz/corpus/"$name"/* "$corpus"/
  build/fuzz/bin/fuzz-"$name" -max_total_time="$seconds" -timeout="$input_timeout" -rss_limit_mb=2048 \
    -use_value_profile=1 -max_len=32768 -print_final_stats=1 -artifact_prefix="$findings"/ "$corpus" >"$findings"/log.txt 2>&1
}

failed=()
running=0
for program in build/fuzz/bin/fuzz-*; do
  name=${program##*/fuzz-}
  run_target "$name" &
  pids[$!]=$name
  if ((++running >= parallel)); then
    wait -n -p done || failed+=("${pids[$done]}")
    ((running--))
  fi
done
while ((running > 0)); do
  wait -n -p done || failed+=("${pids[$done]}")
  ((running--))
done

for program in build/fuzz/bin/fuzz-*; do
  name=${program##*/fuzz-}
  printf '%-14s %s\n' "$name" "$(grep -E '^#[0-9]+[[:space:]]+DONE' build/fuzz/findings/"$name"/log.txt | tail -n 1)"
done
if ((${#failed[@]} > 0)); then
  echo "Found faults in: ${failed[*]} (see build/fuzz/findings)" >&2
  exit 1
fi
