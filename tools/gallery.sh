#!/usr/bin/env bash
# Writes a screenshot of every window of the game, in a realistic state, into DIR: one PNG each, named by window.
# It uses the release build as it stands and builds nothing; ZORVIK_DRIVE names another build's drive tool.
set -euo pipefail

usage() { echo "usage: tools/gallery.sh DIR [WIDTHxHEIGHT]" >&2; exit 2; }
[[ $# -ge 1 && $# -le 2 ]] || usage

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
drive=${ZORVIK_DRIVE:-$root/build/release/bin/zorvik-drive}
scripts="$root/tools/gallery"
size=${2:-1080x1920}

if [[ ! -x $drive ]]; then
  echo "gallery: $drive is missing; build it first: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi
drive=$(readlink -f "$drive")

mkdir -p "$1"
out=$(cd "$1" && pwd)
failed=0

# The options of a first line such as "# options: --overlay broken_chapter", whose folder is beside the scenes.
scene_options() {
  local word after_overlay=0
  for word in $(sed -n '1s/^# *options://p' "$1"); do
    if ((after_overlay)); then word="$scripts/$word"; fi
    [[ $word == --overlay ]] && after_overlay=1 || after_overlay=0
    echo "$word"
  done
}

# Each scene runs on a fresh data folder. Its commands come on standard input, so that one failing command is
# reported and the rest still run; `shot` names are relative to DIR. A caught exception or a missing asset fails it too.
for scene in "$scripts"/*.drive; do
  name=$(basename "$scene" .drive)
  log="$out/$name.log"
  mapfile -t options < <(scene_options "$scene")
  if ! { cat "$scene"; printf 'expect exceptions 0\nexpect missing []\n'; } |
    (cd "$out" && TZ=UTC "$drive" --size "$size" --seed 3 "${options[@]}" >"$log" 2>&1); then
    echo "gallery: $name: the drive tool stopped with an error, see $log" >&2
    failed=1
  elif grep -q '"ok":false' "$log"; then
    echo "gallery: $name: some commands failed, see $log" >&2
    grep -n '"ok":false' "$log" | head -5 >&2
    failed=1
  fi
done

shots=$(find "$out" -maxdepth 1 -name '*.png' | wc -l)
echo "gallery: $shots pictures in $out"
exit "$failed"
