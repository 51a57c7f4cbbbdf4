#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays and saves, again and again on one data folder. After each
# kill the game must start on that folder with every save file read: no file set aside as ".bad", no caught exception
# and no missing name.
#   tools/kills.sh [--kills N] [--drive PATH] [--seed S]
# Defaults: 200 kills on build/release. See docs/testing.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
kills=200
drive=
seed=1
# How long a run lives before its kill, in tenths of a second of real time: from the first frames to well into saving.
shortest=2
longest=40

while (($#)); do
  case $1 in
    --kills) kills=$2; shift ;;
    --drive) drive=$2; shift ;;
    --seed) seed=$2; shift ;;
    *) echo "usage: $0 [--kills N] [--drive PATH] [--seed S]" >&2; exit 2 ;;
  esac
  shift
done

source "$root/scripts/common.sh"
drive=$(drive_tool "$drive")
level_files=("$root"/content/levels/level_001_*.txt)
level_count=${#level_files[@]}
goods="$root/content/tables/good.json"
mapfile -t pack_ids < <(jq -r '.[] | select(.type == 1) | .googleId' "$goods")
free_goods=$(jq -c '[.[] | select(.price_en == 0) | .goodId | tostring]' "$goods")
good_limits=$(jq -c 'map(select(.buyCount > 0) | {key: (.goodId | tostring), value: .buyCount}) | from_entries' "$goods")
export TZ=UTC
RANDOM=$seed

work=$(mktemp -d /tmp/zorvik-kills.XXXXXX)
data="$work/data"
mkdir "$data"
victim=
cleanup() {
  if [[ -n $victim ]]; then kill -9 "$victim" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fault() {
  local kept
  kept=$(mktemp -d /tmp/zorvik-kills-fault.XXXXXX)
  cp -r "$work/." "$kept/"
  echo "FAULT after kill $1 (seed $2): $3" >&2
  echo "the data folder, the last script and the logs are in $kept" >&2
  exit 1
}

# What a run does until it is killed: by turns the hall's controls, a level played out, a book read, and a purchase
# that the store answers twice, and then with answers that no purchase asked for, with random taps in between; all of
# them save.
victim_script() {
  case $(($1 % 4)) in
    0) printf 'hall\nmonkey 100000\n' ;;
    1) printf 'level %d\nplay\nhall\nmonkey 100000\n' $(($1 / 4 % level_count + 1)) ;;
    2) printf 'book %d\nread\nmonkey 100000\n' $((1001 + $1 / 4 % 2)) ;;
    3) printf 'native pay never\nhall\nshow ShopView\nwait 1\ntap ShopView buyBtn\n%s\nmonkey 100000\n' \
      "$(printf 'native send OnPayCallback 0,%s\n' "${pack_ids[@]}" "${pack_ids[@]}")" ;;
  esac
}

# Every purchase paid is counted once, with its good, in the same record: so the purchases equal the goods counted,
# less the free gifts that are claimed without paying, and no good is counted beyond its limit.
purchases_add_up() {
  [[ -f $data/common ]] || return 0
  jq -e --argjson free "$free_goods" --argjson limits "$good_limits" '
    (.goodBuyMap // {}) as $counts
    | (.payCount // 0) == ([$counts | to_entries[] | select(.key as $id | $free | index($id) | not) | .value] | add // 0)
      and all($limits | to_entries[]; ($counts[.key] // 0) <= .value)' "$data/common" >/dev/null
}

printf 'hall\nstate\n' >"$work/check.drive"
started=$SECONDS
for ((kill = 1; kill <= kills; kill++)); do
  run_seed=$((seed * 100000 + kill))
  victim_script "$kill" >"$work/victim.drive"
  "$drive" --data "$data" --seed "$run_seed" "$work/victim.drive" >"$work/victim.out" 2>"$work/victim.log" &
  victim=$!
  tenths=$((RANDOM % (longest - shortest + 1) + shortest))
  sleep "$((tenths / 10)).$((tenths % 10))"
  kill -9 "$victim" 2>/dev/null || fault "$kill" "$run_seed" "the run ended before its kill: $(tail -1 "$work/victim.out")"
  wait "$victim" 2>/dev/null || true
  victim=

  bad=$(find "$data" -name '*.bad')
  [[ -z $bad ]] || fault "$kill" "$run_seed" "a save file was set aside: $bad"
  # Drafts (*.tmp) are never read, and the log may end mid-line; every other file is a whole JSON document.
  while IFS= read -r -d '' file; do
    jq empty "$file" 2>/dev/null || fault "$kill" "$run_seed" "$file is not whole JSON"
  done < <(find "$data" -type f ! -name '*.tmp' ! -name 'log.txt' -print0)
  purchases_add_up || fault "$kill" "$run_seed" "the purchases counted do not add up: $(jq -c '{payCount, goodBuyMap}' "$data/common")"
  status=0
  timeout 300 "$drive" --data "$data" --seed "$run_seed" "$work/check.drive" >"$work/check.out" 2>"$work/check.log" ||
    status=$?
  ((status == 0)) || fault "$kill" "$run_seed" "the game did not start on the folder (status $status): $(tail -1 "$work/check.out")"
  bad=$(find "$data" -name '*.bad')
  [[ -z $bad ]] || fault "$kill" "$run_seed" "a save file was set aside at the start: $bad"
  ((kill % 10 == 0)) && echo "kills: $kill of $kills, $((SECONDS - started)) s"
done
echo "kills: all $kills passed in $((SECONDS - started)) s; the folder holds $(find "$data" -type f | wc -l) files"
