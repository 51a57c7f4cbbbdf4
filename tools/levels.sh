#!/usr/bin/env bash
# Plays every shipped level at a range of seeds through the drive tool, each to its end with the board's checks at every
# rest, and stops at the first report: a failed command, a caught exception or missing name, a crash or a stall.
#   tools/levels.sh [--seeds FIRST-LAST] [--levels FIRST-LAST] [--start board|level] [--overlay DIR] [--jobs J]
#                   [--drive PATH]
# Defaults: seeds 1-100, every level of content/levels, `board N`, 3 jobs, build/release. See docs/testing.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
seeds=1-100
levels=
start=board
jobs=3
drive=
overlay=

while (($#)); do
  case $1 in
    --seeds) seeds=$2; shift ;;
    --levels) levels=$2; shift ;;
    --start) start=$2; shift ;;
    --overlay) overlay=$(realpath "$2"); shift ;;
    --jobs) jobs=$2; shift ;;
    --drive) drive=$2; shift ;;
    *)
      echo "usage: $0 [--seeds FIRST-LAST] [--levels FIRST-LAST] [--start board|level] [--overlay DIR] [--jobs J]" \
        "[--drive PATH]" >&2
      exit 2
      ;;
  esac
  shift
done

drive=$(realpath -m "${drive:-$root/build/release/bin/zorvik-drive}")
[[ -x $drive ]] || { echo "missing $drive: build the release preset first" >&2; exit 2; }
[[ $start == board || $start == level ]] || { echo "--start is board or level" >&2; exit 2; }
((jobs >= 1 && jobs <= 4)) || { echo "--jobs is 1 to 4" >&2; exit 2; }
first_seed=${seeds%-*} last_seed=${seeds#*-}
shipped=$(find "$root/content/levels" -name 'level_001_*.txt' | wc -l)
first_level=1 last_level=$shipped
[[ -n $levels ]] && first_level=${levels%-*} last_level=${levels#*-}
export TZ=UTC

work=$(mktemp -d /tmp/zorvik-levels.XXXXXX)
trap 'rm -rf "$work"' EXIT

# One level at one seed. On a report it prints what shows it again and exits with 255, which makes xargs start no more.
play_one() {
  local drive=$1 work=$2 start=$3 overlay=$4 seed=$5 level=$6 status=0
  local name="$work/$level-$seed"
  printf '%s %s\nplay\ncheck-board\nstate\n' "$start" "$level" >"$name.drive"
  # Game time runs far faster than real time, so a run that takes this long has stalled.
  timeout --kill-after=10 900 "$drive" --seed "$seed" ${overlay:+--overlay "$overlay"} "$name.drive" >"$name.out" 2>"$name.log" || status=$?
  local fault
  fault=$(drive_fault "$status" "$name.out")
  if [[ -n $fault ]]; then
    echo "REPORT: level $level, seed $seed: $fault" >&2
    echo "again: printf '$start $level\\nplay\\ncheck-board\\n' | $drive --seed $seed ${overlay:+--overlay $overlay}" >&2
    exit 255
  fi
  grep -o '"result":"[a-z]*"' "$name.out" | head -1 | cut -d'"' -f4 >>"$work/results"
  rm -f "$name.drive" "$name.out" "$name.log"
}
export -f play_one drive_fault

for ((seed = first_seed; seed <= last_seed; seed++)); do
  for ((level = first_level; level <= last_level; level++)); do echo "$seed $level"; done
done >"$work/runs"
total=$(wc -l <"$work/runs")
echo "levels: $first_level to $last_level at seeds $first_seed to $last_seed ($total runs, \`$start N\`) on $drive"
started=$SECONDS
status=0
xargs -P "$jobs" -L 1 bash -c 'play_one "$@"' _ "$drive" "$work" "$start" "$overlay" <"$work/runs" || status=$?
counts=$(sort "$work/results" 2>/dev/null | uniq -c | awk '{printf "%s%s %s", sep, $1, $2; sep=", "}')
played=$(wc -l <"$work/results" 2>/dev/null || echo 0)
if ((status != 0)); then
  echo "levels: STOPPED at a report after $played of $total runs in $((SECONDS - started)) s ($counts)" >&2
  exit 1
fi
echo "levels: all $total runs without a report in $((SECONDS - started)) s ($counts)"
