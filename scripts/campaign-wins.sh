#!/usr/bin/env bash
# campaign-wins.sh ZORVIK_DRIVE LEVELS_DIR [SEEDS [EVERY]]
# Every level of the campaign (or every EVERY-th, for slow builds) is won by the drive tool's player on one of the first
# SEEDS seeds, and no game on the way ends in an error, an exception or a missing name.
set -euo pipefail
drive=$1
seeds=${3:-20}
every=${4:-1}
failed=0

for file in "$2"/level_001_*.txt; do
  level=$((10#$(basename "$file" .txt | sed 's/^level_001_//')))
  ((level % every == 0)) || continue
  won=
  for seed in $(seq 1 "$seeds"); do
    answers=$(printf 'board %d\nplay\nstate\n' "$level" | timeout 120 "$drive" --seed "$seed" 2>/dev/null) || true
    if grep -q '"ok":false' <<<"$answers" || ! grep -q '"exceptions":0,"missing":\[\]' <<<"$answers"; then
      echo "level $level, seed $seed: $(grep -m1 '"ok":false' <<<"$answers" || echo 'an exception or a missing name')"
      failed=1
      break
    fi
    if grep -q '"result":"won"' <<<"$answers"; then
      won=$seed
      break
    fi
  done
  [[ -n $won ]] || { echo "level $level is won on none of seeds 1 to $seeds"; failed=1; }
done
exit "$failed"
