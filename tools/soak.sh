#!/usr/bin/env bash
# Long robustness runs of the drive tool: seeded levels played to their end, and random taps and drags from the hall,
# from levels and from the books. It stops at the first crash, stall, caught exception, missing name or broken board,
# and prints the seed and the commands that show it again.
#   tools/soak.sh [--levels N] [--hours H] [--asan] [--jobs J] [--drive PATH]
# Defaults: 2000 levels and 10 game-hours of monkey on build/release; --asan uses build/asan. See docs/testing.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
levels=2000
hours=10
jobs=4
build=release
drive=
# One monkey run, in game seconds: long enough to wander far, short enough to share among the jobs.
chunk=300

while (($#)); do
  case $1 in
    --levels) levels=$2; shift ;;
    --hours) hours=$2; shift ;;
    --asan) build=asan ;;
    --jobs) jobs=$2; shift ;;
    --drive) drive=$2; shift ;;
    --chunk) chunk=$2; shift ;;
    *) echo "usage: $0 [--levels N] [--hours H] [--asan] [--jobs J] [--drive PATH] [--chunk SECONDS]" >&2; exit 2 ;;
  esac
  shift
done

drive=$(realpath -m "${drive:-$root/build/$build/bin/zorvik-drive}")
[[ -x $drive ]] || { echo "missing $drive: build the $build preset first" >&2; exit 2; }
((jobs >= 1 && jobs <= 4)) || { echo "--jobs is 1 to 4" >&2; exit 2; }

level_files=("$root"/content/levels/level_001_*.txt)
level_count=${#level_files[@]}
books=(1001 1002)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TZ=UTC

work=$(mktemp -d /tmp/zorvik-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/keep"

# The runs, one a line: "KIND SEED WHAT". Levels go round the campaign with a new seed each time; one in four is
# started through the hall's windows, the rest on the board alone. Monkey runs start in turn from the hall, a level and
# a book.
{
  for ((i = 0; i < levels; i++)); do
    echo "level $((i / level_count + 1)) $((i % level_count + 1)) $((i % 4 == 3))"
  done
  monkeys=$(awk -v h="$hours" -v c="$chunk" 'BEGIN { n = h * 3600 / c; print (n == int(n)) ? n : int(n) + 1 }')
  for ((i = 0; i < monkeys; i++)); do
    case $((i % 3)) in
      0) place=hall ;;
      1) place="level $((i / 3 % level_count + 1))" ;;
      2) place="book ${books[i / 3 % ${#books[@]}]}" ;;
    esac
    echo "monkey $((i + 1)) $place"
  done
} >"$work/runs"

# One run. It writes its script and its answers beside each other and, on a fault, says so and exits with 255, which
# makes xargs start no more runs.
run_one() {
  local drive=$1 work=$2 chunk=$3 kind=$4 seed=$5
  shift 5
  local what="$*" status=0
  local name="$kind-$seed-${what// /-}"
  local script="$work/$name.drive" answers="$work/$name.out" log="$work/$name.log"
  if [[ $kind == level ]]; then
    local level=$1 windows=$2
    if ((windows)); then echo "level $level"; else echo "board $level"; fi >"$script"
    printf 'play\ncheck-board\nstate\n' >>"$script"
  else
    { echo "$*"; echo "monkey $chunk"; echo "state"; } >"$script"
  fi
  # Game time runs far faster than real time, so a run that takes this long has stalled.
  timeout --kill-after=10 900 "$drive" --seed "$seed" "$script" >"$answers" 2>"$log" || status=$?
  local fault
  fault=$(drive_fault "$status" "$answers")
  if [[ -n $fault ]]; then
    {
      echo "FAULT: $kind run, seed $seed: $fault"
      echo "again: $drive --seed $seed $name.drive    # the script:"
      sed 's/^/  | /' "$script"
      echo "last lines of the log:"
      tail -20 "$log" | sed 's/^/  | /'
    } >&2
    cp "$script" "$answers" "$log" "$work/keep/"
    exit 255
  fi
  rm -f "$script" "$answers" "$log"
  echo . >>"$work/done"
}
export -f run_one drive_fault

total=$(wc -l <"$work/runs")
echo "soak: $levels levels and $hours game-hours of monkey ($total runs) on $drive, $jobs jobs"
started=$SECONDS
status=0
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ "$drive" "$work" "$chunk" <"$work/runs" || status=$?
finished=$(wc -l <"$work/done" 2>/dev/null || echo 0)
if ((status != 0)); then
  # Keep what shows the fault.
  kept=$(mktemp -d /tmp/zorvik-soak-fault.XXXXXX)
  cp -r "$work/keep/." "$kept/"
  echo "soak: FAILED after $finished of $total runs in $((SECONDS - started)) s; the scripts and logs are in $kept" >&2
  exit 1
fi
echo "soak: all $total runs passed in $((SECONDS - started)) s"
