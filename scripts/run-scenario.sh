#!/usr/bin/env bash
# run-scenario.sh ZORVIK_DRIVE SCRIPT
# Runs a drive script in its own folder, with the options and time zone of a first line such as
#   # options: --seed 7 --overlay short_level TZ=Asia/Tokyo
set -euo pipefail
drive=$(readlink -f "$1")
cd "$(dirname "$2")"
script=$(basename "$2")

export TZ=UTC
options=()
for word in $(sed -n '1s/^# *options://p' "$script"); do
  if [[ $word == TZ=* ]]; then TZ=${word#TZ=}; else options+=("$word"); fi
done
exec "$drive" "${options[@]}" "$script"
