#!/usr/bin/env bash
# Plays levels with the drive tool's player over a number of seeds, without boosters, and prints a table of how often
# each is won.
#   tools/balance.sh [FIRST [LAST [SEEDS]]]      (defaults: 1, the last level file, 20)
# Needs the release build: cmake --preset release && cmake --build --preset release
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
drive="$root/build/release/bin/zorvik-drive"
jobs=4
levels_dir="$root/content/levels"
last_file=$(ls "$levels_dir" | sed -n 's/^level_001_\([0-9]*\)\.txt$/\1/p' | sort -n | tail -1)
first=${1:-1}
last=${2:-$((10#$last_file))}
seeds=${3:-20}

[[ -x "$drive" ]] || { echo "missing $drive: build the release preset first" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One game: its result and the moves that it used, or "failed" when the drive tool reported an error or hung.
play_one() {
  local drive=$1 out=$2 level=$3 seed=$4 answer
  answer=$(printf 'board %d\nplay\n' "$level" | timeout 300 "$drive" --seed "$seed" 2>/dev/null | tail -1) || true
  local result used
  result=$(sed -n 's/.*"result":"\([a-z]*\)".*/\1/p' <<<"$answer")
  used=$(sed -n 's/.*"moves_used":\([0-9]*\).*/\1/p' <<<"$answer")
  echo "${result:-failed} ${used:-0}" >"$out/$level.$seed"
}
export -f play_one

for level in $(seq "$first" "$last"); do
  for seed in $(seq 1 "$seeds"); do echo "$level $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'play_one "$0" "$1" "$2" "$3"' "$drive" "$out"

hard_levels=$(sed -n 's/.*"level": *\([0-9]*\), *"type": *1.*/\1/p' "$root/content/tables/hard_level.json")
printf '| level | kind | won | lost | failed | win rate | moves used by wins |\n|---|---|---|---|---|---|---|\n'
for level in $(seq "$first" "$last"); do
  won=0 lost=0 failed=0 used=0
  for seed in $(seq 1 "$seeds"); do
    read -r result moves <"$out/$level.$seed"
    case $result in
      won) won=$((won + 1)) used=$((used + moves)) ;;
      lost) lost=$((lost + 1)) ;;
      *) failed=$((failed + 1)) ;;
    esac
  done
  kind=normal
  grep -qx "$level" <<<"$hard_levels" && kind=hard
  average=-
  ((won > 0)) && average=$((used / won))
  printf '| %d | %s | %d | %d | %d | %d%% | %s |\n' "$level" "$kind" "$won" "$lost" "$failed" $((100 * won / seeds)) "$average"
done
